#include "platform/headless/HeadlessView.h"

#include "platform/Frame.h"

namespace plat {

HeadlessView::HeadlessView(Frame* parentFrame) : HeadlessWindowBase<View>(parentFrame), m_parentFrame(parentFrame) {}

Frame* HeadlessView::ParentFrame() const
{
    return m_parentFrame;
}

}  // namespace plat
