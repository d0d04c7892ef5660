#pragma once

#include <array>
#include <string>

#include "platform/Dialog.h"
#include "sim/SimDlg.h"

// What sets the species dialogs apart: their template and the range of their values (none for
// the read-only equilibrium display).
struct SpeciesTableDescriptor {
    const plat::DialogTemplate& dialogTemplate;
    bool bounded;
    float concentrationMax;
    bool withDiffusion;
    float diffusionMax;
};

// One row per species (letter, concentration and, in the diffusive dialog, diffusion coefficient)
// beside the mechanism's reactions; rows 1 to m_speciesCount are shown and the dialog takes the
// height that its longer column needs. The caller fills the members and reads the values back
// after OK.
class ReactantTableDialog : public plat::Dialog {
public:
    explicit ReactantTableDialog(const SpeciesTableDescriptor& descriptor);

    // The height rule: 7/12 of the designed height H, plus H/13 for each species beyond 3 and
    // H/18 for each line beyond 5, whichever column is longer.
    static int HeightFor(int designedHeight, int speciesCount, int lineCount);

    SimSpeciesArray m_conc{};       // entries 1 to 9
    SimSpeciesArray m_diffusion{};  // entries 1 to 9; the diffusive dialog only
    int m_speciesCount = 1;
    int m_rowCount = 1;
    int m_dialogHeight = 1;
    SimSpeciesLetters m_species{};
    SimLineSlots m_lineSlots{};
    std::string m_rowText;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;

private:
    const SpeciesTableDescriptor& m_descriptor;
};

// "Concentration and Diffusion Coefficients".
class CSimC0 : public ReactantTableDialog {
public:
    CSimC0();
};

// "Surface Concentration".
class CSimC1 : public ReactantTableDialog {
public:
    CSimC1();
};

// "Concentration at Equilibrium": the values are shown, not edited.
class CSimEq : public ReactantTableDialog {
public:
    CSimEq();
};
