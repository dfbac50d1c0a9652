/*
 * Keeps the tree of template controls: who owns whom, where each control lies, and how aligned
 * children share their parent's area. Inserting a child, changing its alignment or resizing a
 * control leads to Realign, which places children through SetBounds, and that in turn realigns
 * their own children, so a change runs down the tree. Items use the parent links upwards to find
 * their page and its height.
 */
#include "pdf/report_item.h"

#include "pdf/panels.h"
#include "pdf/pdf_errors.h"
#include "pdf/report_page.h"

#include <algorithm>

namespace pdf {

TPRControl::TPRControl(std::string name, int width, int height)
    : name(std::move(name)), width(width), height(height) {}

TPRControl::~TPRControl() = default;

void TPRControl::SetBounds(int newLeft, int newTop, int newWidth, int newHeight) {
    left = newLeft;
    top = newTop;
    width = newWidth;
    height = newHeight;
    Realign();
    // An aligned control doesn't keep the place it was given: the parent lays it out again, and an
    // alTop child keeps only its new height.
    if (parent && align != TAlign::alNone) parent->Realign();
}

void TPRControl::SetAlign(TAlign value) {
    if (align == value) return;
    align = value;
    // Also needed on a change to alNone: the control stays where it is, but its siblings take over
    // the space it held.
    if (parent) parent->Realign();
}

std::vector<TPRControl*> TPRControl::Children() const {
    std::vector<TPRControl*> result;
    result.reserve(children.size());
    for (const auto& child : children)
        if (!child->IsWindowed()) result.push_back(child.get());
    for (const auto& child : children)
        if (child->IsWindowed()) result.push_back(child.get());
    return result;
}

void TPRControl::CheckParent(const TPRControl&) const {}

void TPRControl::PrintOnPanel(TPRCanvas&, const TRect&) {}

void TPRControl::InsertControl(std::unique_ptr<TPRControl> child) {
    TPRControl& target = InsertTarget();
    if (&target != this) {
        target.InsertControl(std::move(child));
        return;
    }
    // Checked before anything is linked, so a refused child leaves this control unchanged.
    // Parent() becomes the control that finally takes the child, not the one Insert was called on.
    child->CheckParent(*this);
    child->parent = this;
    children.push_back(std::move(child));
    if (children.back()->align != TAlign::alNone) Realign();
}

void TPRControl::Realign() {
    // Placing a child calls back into its parent's Realign; once is enough.
    if (aligning) return;
    aligning = true;
    TRect client = ClientRect();
    // Each pass takes its strip off what the earlier ones left. In a client area of 32, 32, 564,
    // 810, an alTop child 100 high gets 32 to 132, and an alLeft child then starts at 132,
    // whichever was inserted first.
    for (TAlign pass : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
        for (const auto& child : children) {
            if (child->align != pass) continue;
            TPRControl& c = *child;
            switch (pass) {
            case TAlign::alTop:
                c.SetBounds(client.Left, client.Top, client.Width(), c.height);
                client.Top += c.height;
                break;
            case TAlign::alBottom:
                c.SetBounds(client.Left, client.Bottom - c.height, client.Width(), c.height);
                client.Bottom -= c.height;
                break;
            case TAlign::alLeft:
                c.SetBounds(client.Left, client.Top, c.width, client.Height());
                client.Left += c.width;
                break;
            case TAlign::alRight:
                c.SetBounds(client.Right - c.width, client.Top, c.width, client.Height());
                client.Right -= c.width;
                break;
            case TAlign::alClient:
                // The area isn't reduced here, so several alClient children lie on top of each
                // other.
                c.SetBounds(client.Left, client.Top, std::max(0, client.Width()),
                            std::max(0, client.Height()));
                break;
            case TAlign::alNone:
                break;
            }
        }
    }
    aligning = false;
}

TPRPage* TPRItem::Page() const {
    for (TPRControl* p = Parent(); p; p = p->Parent())
        if (auto* page = dynamic_cast<TPRPage*>(p)) return page;
    return nullptr;
}

int TPRItem::PageHeight() const {
    TPRPage* page = Page();
    if (!page) throw Exception(Name() + " sits on no TPRPage");
    return page->Height();
}

void TPRItem::Print(TPRCanvas&, const TRect&) {}

void TPRItem::CheckParent(const TPRControl& target) const {
    if (!dynamic_cast<const TPRPanel*>(&target)) throw Exception("this component must set on TPRPanel");
}

} // namespace pdf
