#pragma once
// The control tree of a page template and its printable items. A template is built in code, in
// template order: every control has a name, a place on its parent in template pixels and the
// children it owns. Items print in their rectangle in page pixels; the panels hand it down.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace pdf {

class TPRCanvas;
class TPRPage;

// Colours in the platform's 0x00BBGGRR layout.
using TColor = int;
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;

// A rectangle in template pixels; Right and Bottom lie just outside it, as on the screen.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    TRect Offset(int dx, int dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

class TPRControl {
public:
    TPRControl(std::string name, int width, int height);
    virtual ~TPRControl();
    TPRControl(const TPRControl&) = delete;
    TPRControl& operator=(const TPRControl&) = delete;

    virtual std::string ClassName() const = 0;
    // Panels and pages; they print after the items of the same parent.
    virtual bool IsWindowed() const = 0;

    const std::string& Name() const { return name; }
    int Left() const { return left; }
    int Top() const { return top; }
    int Width() const { return width; }
    int Height() const { return height; }
    void SetBounds(int left, int top, int width, int height);
    // The rectangle on the parent: Left, Top, Left + Width, Top + Height.
    TRect BoundsRect() const { return {left, top, left + width, top + height}; }

    TAlign Align() const { return align; }
    void SetAlign(TAlign value);

    TPRControl* Parent() const { return parent; }
    // Child order: the items in template order (back to front), then the panels in their order.
    // Later children paint over earlier ones.
    std::vector<TPRControl*> Children() const;

    // What a panel's Print does with this control among its children: a panel prints, an item
    // prints while Printable, anything else does nothing.
    virtual void PrintOnPanel(TPRCanvas& canvas, const TRect& rect);

    // Puts the child on this control, which owns it from then on. Throws when the nesting rules
    // refuse the child here; the child is then freed.
    template <class T> T& Insert(std::unique_ptr<T> child) {
        static_assert(std::is_base_of_v<TPRControl, T>);
        T& result = *child;
        InsertControl(std::unique_ptr<TPRControl>(std::move(child)));
        return result;
    }
    // Shorthand: Insert(std::make_unique<T>(args...)).
    template <class T, class... Args> T& Add(Args&&... args) {
        return Insert(std::make_unique<T>(std::forward<Args>(args)...));
    }

protected:
    // Throws when this control may not sit on `target`.
    virtual void CheckParent(const TPRControl& target) const;
    // Where a child put on this control really goes (the grid panel hands it to its child panel).
    virtual TPRControl& InsertTarget() { return *this; }
    // The area aligned children share, in this control's own pixels.
    virtual TRect ClientRect() const { return {0, 0, width, height}; }
    // Places the aligned children in the client area, in the order top, bottom, left, right, client.
    virtual void Realign();
    // Each child in the order of Children(), without making the list (a page prints its panels'
    // children on every page).
    template <class F> void ForEachChild(F&& f) const {
        for (const auto& child : children)
            if (!child->IsWindowed()) f(*child);
        for (const auto& child : children)
            if (child->IsWindowed()) f(*child);
    }

private:
    void InsertControl(std::unique_ptr<TPRControl> child);

    std::string name;
    int left = 0;
    int top = 0;
    int width;
    int height;
    TAlign align = TAlign::alNone;
    TPRControl* parent = nullptr;
    std::vector<std::unique_ptr<TPRControl>> children; // in insertion order
    bool aligning = false;
};

// Base of the printable items (labels, texts, shapes, images). Sits on a panel only.
class TPRItem : public TPRControl {
public:
    explicit TPRItem(std::string name) : TPRControl(std::move(name), 100, 30) {}
    std::string ClassName() const override { return "TPRItem"; }
    bool IsWindowed() const final { return false; }

    bool Printable() const { return printable; }
    void SetPrintable(bool value) { printable = value; }

    // The page reached through the parent panels; nullptr while the item sits on none.
    TPRPage* Page() const;

    // Draws the item in `rect`, its rectangle in page pixels. The base item draws nothing.
    virtual void Print(TPRCanvas& canvas, const TRect& rect);
    void PrintOnPanel(TPRCanvas& canvas, const TRect& rect) final {
        if (printable) Print(canvas, rect);
    }

protected:
    void CheckParent(const TPRControl& target) const override;
    // Page height for the coordinate flip; throws when the item sits on no page.
    int PageHeight() const;

private:
    bool printable = true;
};

} // namespace pdf
