/*
 * Walks a dialog template in order and makes one widget per control. Each control's rectangle is
 * turned from dialog units into pixels and shifted by the origin, then makeWidget creates the
 * widget of its kind. The widget gets the dialog font, the disabled state and the focus rule. Push
 * buttons and check boxes also get a callback that sends BN_CLICKED to the sink. Widgets join
 * whichever FLTK group is current when they are constructed. The click target each callback points
 * at is owned by the returned BuiltControl, so that vector must outlive the widgets' callbacks.
 */
#include "dialog_fltk/dialog_builder.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Image.H>
#include <FL/Fl_Check_Button.H>

#include "dialog_fltk/widget_check_list.h"
#include "dialog_fltk/widget_tabs.h"
#include "dialog_fltk/widget_track_bar.h"
#include "dialog_fltk/widgets_basic.h"
#include "resources/bitmaps.h"

namespace dlg {

namespace {

// data is the heap NotifyTarget that buildControls attached; only push buttons and check boxes get
// this callback.
void sendClicked(Fl_Widget*, void* data) {
    static_cast<NotifyTarget*>(data)->send(BN_CLICKED);
}

// Returns null for a kind with no case, and buildControls then skips that control.
Fl_Widget* makeWidget(const res::ControlTemplate& c, const res::PixelRect& r, const res::DialogUnits& units,
                      NotifyTarget target) {
    using K = res::ControlKind;
    switch (c.kind) {
        case K::PushButton: return new PushButtonWidget(r.x, r.y, r.w, r.h, c.text, (c.style & res::Default) != 0);
        case K::CheckBox: {
            auto* b = new Fl_Check_Button(r.x, r.y, r.w, r.h);
            b->copy_label(c.text);
            return b;
        }
        case K::GroupBox: return new GroupBoxWidget(r.x, r.y, r.w, r.h, c.text);
        case K::Static: {
            auto* s = new StaticWidget(r.x, r.y, r.w, r.h, c.text, (c.style & res::WordWrap) != 0);
            if (c.style & res::Notify) s->makeClickable(target);
            s->setClipped(c.id != res::kNoId || (c.style & res::WordWrap));
            return s;
        }
        case K::Picture: {
            std::unique_ptr<Fl_Image> image = loadBitmapResource(c.bitmap, units.scale());
            int w = r.w, h = r.h;
            // A picture template of 0 by 0 takes the bitmap's already scaled size; with no such
            // bitmap it becomes 0 by 0.
            if (c.cx == 0 && c.cy == 0) {  // natural size of the bitmap
                w = image ? image->w() : 0;
                h = image ? image->h() : 0;
            }
            return new PictureWidget(r.x, r.y, w, h, std::move(image));
        }
        case K::EtchedLine: return new EtchedLineWidget(r.x, r.y, r.w, r.h);
        case K::CheckListBox: return new CheckListWidget(r.x, r.y, r.w, r.h, target);
        case K::TrackBar: return new TrackBarWidget(r.x, r.y, r.w, r.h, (c.style & res::AutoTicks) != 0, target);
        case K::TabControl: return new TabsWidget(r.x, r.y, r.w, r.h, (c.style & res::HotTrack) != 0, target);
    }
    return nullptr;
}

}  // namespace

int dialogFontFace() {
    // A condensed sans face comes closest to the width of the dialog font
    // the templates were measured in; fontconfig substitutes the desktop's
    // sans face where it is missing.
    static bool registered = false;
    // The face is registered on the first call only; later calls just return the same face number.
    if (!registered) {
        Fl::set_font(FL_FREE_FONT, " DejaVu Sans Condensed");
        registered = true;
    }
    return FL_FREE_FONT;
}

std::unique_ptr<Fl_Image> loadBitmapResource(int bitmapId, double scale) {
    const res::BuiltInBitmap* bitmap = res::findBitmap(bitmapId);
    if (!bitmap) return nullptr;
    // The pixels live as long as the program; the image only points at them.
    std::unique_ptr<Fl_Image> image(new Fl_RGB_Image(bitmap->rgb, bitmap->width, bitmap->height, 3));
    // copy makes a new scaled image and reset deletes the unscaled one. For example, a 16x16
    // bitmap at scale 1.5 becomes 24x24, with fractions truncated.
    if (scale != 1.0) {
        int w = static_cast<int>(image->w() * scale), h = static_cast<int>(image->h() * scale);
        image.reset(image->copy(w, h));
    }
    return image;
}

std::vector<BuiltControl> buildControls(const res::DialogTemplate& dialog, int originX, int originY,
                                        const res::DialogUnits& units, NotifySink* sink) {
    std::vector<BuiltControl> built;
    const int font = units.fontPixels();
    for (std::size_t index = 0; index < dialog.controls.size(); ++index) {
        const res::ControlTemplate& c = dialog.controls[index];
        // units.rect gives pixels relative to the dialog; the origin moves them into the group's
        // window. A page hosted at (10, 30) shifts every control by that amount.
        res::PixelRect r = units.rect(c.x, c.y, c.cx, c.cy);
        r.x += originX;
        r.y += originY;
        NotifyTarget target{sink, c.id};
        Fl_Widget* w = makeWidget(c, r, units, target);
        if (!w) continue;
        w->labelfont(dialogFontFace());
        w->labelsize(font);
        // A check list draws its items with its own text font, which is set apart from its label
        // font.
        if (auto* list = dynamic_cast<CheckListWidget*>(w)) {
            list->textfont(dialogFontFace());
            list->textsize(font);
        }
        // The target is copied to the heap because the local one ends with this iteration while
        // the callback keeps its pointer. Moving the unique_ptr into BuiltControl keeps that
        // pointer unchanged.
        std::unique_ptr<NotifyTarget> click;
        if (c.kind == res::ControlKind::PushButton || c.kind == res::ControlKind::CheckBox) {
            click.reset(new NotifyTarget(target));
            w->callback(sendClicked, click.get());
        }
        if (c.style & res::Disabled) w->deactivate();
        // clear_visible_focus keeps FLTK's keyboard navigation from stopping on controls without
        // the tab-stop style.
        if (!(c.style & res::TabStop)) w->clear_visible_focus();
        // index records the template entry even when skipped controls leave gaps, so the frame can
        // place each control by position.
        built.push_back(BuiltControl{index, c.id, c.kind, w, std::move(click)});
    }
    return built;
}

}  // namespace dlg
