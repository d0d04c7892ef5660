// An analysis settings file of any content, read by each of the four dialogs that read one
// (calibration curve, standard addition, data file report, time dependence).

#include <optional>

#include "dataproc/Calib.h"
#include "dataproc/Report.h"
#include "dataproc/Stdadd.h"
#include "dataproc/TimeDep.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The quiet desktop whose open dialog chooses the input.
class ChoosingUi : public fuzz::QuietUi {
public:
    explicit ChoosingUi(std::filesystem::path path) : path_(std::move(path)) {}
    std::optional<plat::FileDialogResult> ChooseOpenFiles(const plat::FileDialogRequest&) override
    {
        plat::FileDialogResult result;
        result.paths = {path_};
        return result;
    }

private:
    std::filesystem::path path_;
};

template <class Dialog>
void ReadAs(const std::uint8_t* data, std::size_t size, const std::string& extension)
{
    const std::filesystem::path path = fuzz::WriteInput(data, size, extension);
    ChoosingUi ui(path);
    plat::InstallUi(&ui);
    Dialog dialog;
    dialog.Initialise();
    dialog.OnRead();
    plat::InstallUi(nullptr);
    std::filesystem::remove(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FreshProcess process;
    ReadAs<CCalib>(data, size, ".cal");
    ReadAs<CStdadd>(data, size, ".sa");
    ReadAs<CReport>(data, size, ".rep");
    ReadAs<CTimeDep>(data, size, ".td");
    return 0;
}
