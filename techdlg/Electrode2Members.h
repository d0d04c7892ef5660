#pragma once

// Members of the "Electrode 2" group of the two-channel technique dialogs.

// "On" and "Scan" (or "Step") check boxes: the potential edit is usable only while the second
// electrode does not follow the first.
struct Electrode2CheckMembers {
    int m_e2On = 0;
    int m_e2Scan = 0;
    float m_e2Potential = 0.0f;
    int m_sens2Index = -1;
};

// The radio group "Off", "Constant E", "Scan", "Diff Scan": three flags carry the choice; the
// group index is derived from them when the dialog opens.
struct Electrode2ModeMembers {
    float m_e2Potential = 0.0f;
    float m_differentialE = 0.0f;
    int m_sens2Index = -1;
    int m_e2Mode = -1;
    int m_e2On = 0;
    int m_e2Scan = 0;
    int m_e2OffsetScan = 0;
};
