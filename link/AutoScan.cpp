#include "link/AutoScan.h"

#include "link/ModelCatalog.h"
#include "platform/DataExchange.h"
#include "res/LinkDialogTemplates.h"

CAutoScan::CAutoScan() : plat::Dialog(AutoScanTemplate()), m_modelNumber(ModelCatalog::kModelWu) {}

void CAutoScan::DoDataExchange(plat::DataExchange& exchange)
{
    exchange.Integer(kIdcAutoScanModel, m_modelNumber, ModelCatalog::kLowestModel, ModelCatalog::kHighestModel);
}
