#pragma once

#include <memory>

#include "plot/GraphOptionDialog.h"
#include "plot/GraphOptionValues.h"

// The Graph Options dialog classes and their variants.
enum class GraphOptionClass {
    OptionCCFull,     // COptionCC with the data lists of its table
    OptionCCChannel,  // COptionCC of a pulse technique with a second channel
    OptionCV,
    OptCV2Channel,
    OptCV2LinearSweep,
    OptionGE,
    OptTafel,
    OptionAC,
    OptionSECM,
};

// The dialog class that edits the values of this technique and these recorded signals.
GraphOptionClass ChooseGraphOptionClass(const GraphOptionValues& values);

// The graph-options record: filled by the Graph Options command, edited in the dialog class its
// technique calls for.
class CGraphOptions : public GraphOptionValues {
public:
    // 0 after Cancel (the record unchanged); otherwise the edited values copied back, normalised,
    // and 1.
    int Edit();

private:
    void CopyInto(GraphOptionDialog& dialog, GraphOptionClass kind) const;
    void CopyBack(const GraphOptionDialog& dialog, GraphOptionClass kind);
    void Normalise(GraphOptionClass kind);
};

std::unique_ptr<GraphOptionDialog> MakeGraphOptionDialog(GraphOptionClass kind);
