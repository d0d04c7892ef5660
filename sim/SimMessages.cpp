/*
 * Turns a message code into the text shown to the user. Errors tied to one mechanism line start
 * with its number, mostly followed by the line itself; the others are fixed sentences.
 */
#include "sim/SimMessages.h"

#include "platform/Format.h"

namespace {

std::string LinePrefix(int lineNo, const std::string& line)
{
    return plat::Format("Error in line %i: %s\n", lineNo, line.c_str());
}

}  // namespace

// Callers may pass any lineNo and line for codes that concern the whole mechanism or a file,
// because those cases ignore both.
std::string SimEditErrorText(int code, int lineNo, const std::string& line)
{
    switch (code) {
    case kSimMsgSyntax:
        return LinePrefix(lineNo, line) + "Syntex error.";
    case kSimMsgOneLetter:
        return LinePrefix(lineNo, line) + "Species should be represented by one letter.";
    case kSimMsgOrder:
        return LinePrefix(lineNo, line) + "No higher than 2nd order reactions.";
    case kSimMsgEmptyLine:
        return LinePrefix(lineNo, line) + "This line is empty.";
    case kSimMsgIncomplete:
        return LinePrefix(lineNo, line) + "Incomplete equation.";
    case kSimMsgNoElectron:
        return "At least one electron transfer is required.";
    case kSimMsgTooManyLines:
        return "No more than 13 lines are allowed.";
    case kSimMsgBothSides:
        return LinePrefix(lineNo, line) + "The same species can not appear at both sides.";
    case kSimMsgTooManySpecies:
        return "No more than 9 species are allowed.";
    case kSimMsgNotSimFile:
        return "Not a simulation file.";
    case kSimMsgFileExists:
        return "File exists, please select from list directory.";
    case kSimMsgNeedsSimExtension:
        return "File must have a .sim extension.";
    // Names the line by number alone; the raw text is not used.
    case kSimMsgRepeatedPair:
        return plat::Format("Error in line %i.\n", lineNo) + "Same two species can not appear more than once.";
    // The kinetic checks speak of an equation number, which is again lineNo.
    case kSimMsgNegativeRate:
        return plat::Format("Negative rate constant appears in equation %i.\n", lineNo) +
               "Please check the kinetic parameters.";
    case kSimMsgPotentialRange:
        return plat::Format("Potential is beyond the -10V to +10V range in equation %i.\n", lineNo) +
               "Please check the kinetic parameters.";
    case kSimMsgZeroConcentration:
        return "Total concentration is zero, please check the concentration.";
    // An unknown code gives an empty string, not an error.
    default:
        return {};
    }
}
