#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "dataproc/AnalysisSettingsFile.h"
#include "dataproc/EntryTableFile.h"
#include "platform/Dialog.h"

// The dialog engine of the calibration curve and the standard addition: Read and Save of the
// table's file, the count of the entries in use and the messages. Entries the dialog does not show
// keep what the last file gave them and go back into the next file unchanged.
class EntryTableDialog : public plat::Dialog, public EntryTableFile {
public:
    void OnRead();
    void OnSave();
    // Takes the fields into the entry table and counts the entries; false when a field was refused.
    virtual bool CollectEntries() = 0;

    std::int32_t m_entryCount = 0;
    std::int32_t m_plotWanted = 0;

protected:
    EntryTableDialog(const plat::DialogTemplate& dialogTemplate, AnalysisFileKind kind, const char* errorCaption);

    // Entries after a Read into the shown fields.
    virtual void ShowEntries() = 0;
    virtual std::string ErrorText(int code) const = 0;
    void ShowError(int code) const;
    // From 1, one more for each entry of first .. last that holds a value; the first empty one ends
    // the count.
    void CountEntries(int first, int last);

private:
    AnalysisFileKind m_kind;
    const char* m_errorCaption;
};
