/*
 * Picks the cell model by an exact match on the kind string and gives the caller ownership;
 * another string yields a null pointer, which must be checked before use.
 */
#include "tests/instrument/CellModel.h"

#include "tests/instrument/CottrellCell.h"
#include "tests/instrument/ResistorCell.h"
#include "tests/instrument/ReversibleCouple.h"

std::unique_ptr<CellModel> MakeCellModel(const CellParameters& parameters)
{
    if (parameters.kind == "resistor") {
        return std::make_unique<ResistorCell>(parameters.resistanceOhms);
    }
    if (parameters.kind == "cottrell") {
        return std::make_unique<CottrellCell>(parameters);
    }
    if (parameters.kind == "couple") {
        return std::make_unique<ReversibleCouple>(parameters);
    }
    return nullptr;
}
