#include "files/Chan.h"

#include "platform/DialogField.h"
#include "res/ChannelAssignTemplate.h"

namespace {

using Field = plat::DialogField<CChan>;

const Field kFields[] = {
    Field::Radio<&CChan::m_channel>(kIdcChannelAssignFirst),
};

}  // namespace

CChan::CChan() : plat::Dialog(ChannelAssignTemplate()) {}

void CChan::DoDataExchange(plat::DataExchange& exchange)
{
    plat::ExchangeFields(exchange, *this, kFields);
}
