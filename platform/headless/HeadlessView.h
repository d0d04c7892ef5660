#pragma once

#include "platform/View.h"
#include "platform/headless/HeadlessWindowBase.h"

namespace plat {

// A view that counts its repaints and runs its paint handler on Update().
class HeadlessView : public HeadlessWindowBase<View> {
public:
    explicit HeadlessView(Frame* parentFrame = nullptr);
    Frame* ParentFrame() const override;

private:
    Frame* m_parentFrame;
};

}  // namespace plat
