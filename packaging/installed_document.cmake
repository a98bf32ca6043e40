# Writes OUTPUT, the document INPUT as it is installed under the
# documentation folder: its links to the other documents point at them as
# installed there (each page compressed, the changelog and the licence under
# their Debian names), so that none leads nowhere.
#   cmake -DINPUT=README.md -DOUTPUT=README.md -P installed_document.cmake
file(READ ${INPUT} text)
string(REGEX REPLACE "\\]\\(((doc/)?[a-z-]+)\\.md([#)])" "](\\1.md.gz\\3" text "${text}")
string(REPLACE "](CHANGELOG)" "](changelog.gz)" text "${text}")
string(REPLACE "](LICENSE)" "](copyright)" text "${text}")
file(WRITE ${OUTPUT} "${text}")
