/*
 * Ties each circuit editor command to the CIzDoc member functions that carry it out and decide its
 * state. The rows hold member pointers and no document, so one constant table serves every
 * document and the caller supplies the object. DocCommandTarget searches here after its own table
 * and calls the row's handler; finding a row at all is also what makes it count the command as
 * handled.
 */
#include "app/CircuitCommandTable.h"

#include <algorithm>
#include <iterator>

#include "app/IzDoc.h"
#include "res/CommandIds.h"

namespace {

// Template arguments bind constants into shared handlers, which gives each instance the
// parameterless signature a row needs: the ten element commands are OnCircuitElement with 6 to 10
// and 31 to 35. In the mode rows the second argument does not follow the mode number; modes 1 to 4
// pass 4, 2, 3 and 1. Several commands share an update rule, so changing one rule can affect many
// rows.
constexpr CircuitCommandRow kCircuitCommands[] = {
    {kIdCircuitUndo, &CIzDoc::OnCircuitUndo, &CIzDoc::OnUpdateCircuitUndo},
    {kIdCircuitRedo, &CIzDoc::OnCircuitRedo, &CIzDoc::OnUpdateCircuitRedo},
    {kIdCircuitRank, &CIzDoc::OnCircuitRank, &CIzDoc::OnUpdateCircuitComplete},
    {kIdCircuitMode1, &CIzDoc::OnCircuitRankMode<CCircuitModel::kCodeMode1, 4>, &CIzDoc::OnUpdateCircuitComplete},
    {kIdCircuitMode2, &CIzDoc::OnCircuitRankMode<CCircuitModel::kCodeMode2, 2>, &CIzDoc::OnUpdateCircuitComplete},
    {kIdCircuitMode3, &CIzDoc::OnCircuitRankMode<CCircuitModel::kCodeMode3, 3>, &CIzDoc::OnUpdateCircuitComplete},
    {kIdCircuitMode4, &CIzDoc::OnCircuitRankMode<CCircuitModel::kCodeMode4, 1>, &CIzDoc::OnUpdateCircuitComplete},
    {kIdCircuitMove, &CIzDoc::OnCircuitMove, &CIzDoc::OnUpdateCircuitComplete},
    {kIdCircuitMoveRight, &CIzDoc::OnCircuitDirection<CCircuitModel::kCodeRight, 1>, &CIzDoc::OnUpdateCircuitComplete},
    {kIdCircuitMoveLeft, &CIzDoc::OnCircuitDirection<CCircuitModel::kCodeLeft, 2>, &CIzDoc::OnUpdateCircuitComplete},
    {kIdCircuitMoveUp, &CIzDoc::OnCircuitDirection<CCircuitModel::kCodeUp, 3>, &CIzDoc::OnUpdateCircuitComplete},
    {kIdCircuitMoveDown, &CIzDoc::OnCircuitDirection<CCircuitModel::kCodeDown, 4>, &CIzDoc::OnUpdateCircuitComplete},
    {kIdCircuitCut, &CIzDoc::OnCircuitCut, &CIzDoc::OnUpdateCircuitCut},
    {kIdCircuitClear, &CIzDoc::OnCircuitClear, &CIzDoc::OnUpdateCircuitClear},
    {kIdCircuitResistance, &CIzDoc::OnCircuitElement<6>, &CIzDoc::OnUpdateCircuitEdit},
    {kIdCircuitCapacitance, &CIzDoc::OnCircuitElement<7>, &CIzDoc::OnUpdateCircuitEdit},
    {kIdCircuitInductance, &CIzDoc::OnCircuitElement<8>, &CIzDoc::OnUpdateCircuitEdit},
    {kIdCircuitWarburg, &CIzDoc::OnCircuitElement<9>, &CIzDoc::OnUpdateCircuitEdit},
    {kIdCircuitCpe, &CIzDoc::OnCircuitElement<10>, &CIzDoc::OnUpdateCircuitEdit},
    {kIdCircuitColeCole, &CIzDoc::OnCircuitElement<31>, &CIzDoc::OnUpdateCircuitEdit},
    {kIdCircuitColeDavidson, &CIzDoc::OnCircuitElement<32>, &CIzDoc::OnUpdateCircuitEdit},
    {kIdCircuitOpenFld, &CIzDoc::OnCircuitElement<33>, &CIzDoc::OnUpdateCircuitEdit},
    {kIdCircuitFld, &CIzDoc::OnCircuitElement<34>, &CIzDoc::OnUpdateCircuitEdit},
    {kIdCircuitGerischer, &CIzDoc::OnCircuitElement<35>, &CIzDoc::OnUpdateCircuitEdit},
    {kIdCircuitReadFile, &CIzDoc::OnCircuitRead, &CIzDoc::OnUpdateCircuitEdit},
    {kIdCircuitSaveFile, &CIzDoc::OnCircuitSave, &CIzDoc::OnUpdateCircuitComplete},
    {kIdCircuitParam, &CIzDoc::OnCircuitParam, &CIzDoc::OnUpdateCircuitUndo},
    {kIdCircuitSimulate, &CIzDoc::OnCircuitSimulate, &CIzDoc::OnUpdateCircuitComplete},
    {kIdCircuitFitting, &CIzDoc::OnCircuitFitting, &CIzDoc::OnUpdateCircuitFitting},
    {kIdCircuitFittingStop, &CIzDoc::OnCircuitFittingStop, &CIzDoc::OnUpdateCircuitFittingStop},
    {kIdCircuitExit, &CIzDoc::OnCircuitExit, &CIzDoc::OnUpdateCircuitExit},
};

}  // namespace

// Searches from the top and takes the first match, so a second row with the same id would never be
// reached. The pointer leads into the static table: it stays valid while the program runs and is
// not the caller's to free.
const CircuitCommandRow* FindCircuitCommand(plat::CommandId command)
{
    const auto found = std::find_if(std::begin(kCircuitCommands), std::end(kCircuitCommands),
                                    [command](const CircuitCommandRow& row) { return row.command == command; });
    // The end position is not a row, so it is turned into null for callers to test.
    return found == std::end(kCircuitCommands) ? nullptr : found;
}
