// Orvantide: the movable feasts of any year, as kept in the United States.
#include "feast_report/dialogue.hpp"
#include "platform/standard_streams.hpp"

int main() {
    using namespace orvantide;
    return run_dialogue(standard_input(), standard_output(), standard_error());
}
