/*
 * Puts a form on the screen as a Win32 window and turns what the user does into events on a shared
 * queue. BuildWindow constructs the object, and Create then makes the frame, the icons, the
 * controls and the tab order, in that order; one refusal makes the result null. From then on
 * Procedure passes messages to the object attached to the window, while the platform's loop offers
 * each message to HandleKey before dispatching it. The focused stop and the pressed control are
 * remembered between messages.
 */
#include "app/platform/win32/window.h"

#include <windowsx.h>

#include <algorithm>
#include <list>
#include <utility>
#include <vector>

#include "app/platform/win32/controls.h"

namespace platform {
namespace {

using OwnedIcon = Owned<HICON, DestroyIcon>;

constexpr LONG kNarrowestFrame = 300;  // less than any form's

// At the size that the system metric names; Windows makes the reduction.
OwnedIcon OpenIcon(const forms::Icon& icon, int size_metric) {
  constexpr DWORD kIconFormat = 0x00030000;
  const int size = GetSystemMetrics(size_metric);
  return OwnedIcon(CreateIconFromResourceEx(const_cast<BYTE*>(icon.image.data()),
                                            static_cast<DWORD>(icon.image.size()), TRUE,
                                            kIconFormat, size, size, LR_DEFAULTCOLOR));
}

class FormWindow final : public forms::Window {
 public:
  FormWindow(std::string_view name, std::deque<forms::Event>& events)
      : name_(name), events_(events) {}

  // The messages that come with the window's destruction must not find a half-destroyed object.
  ~FormWindow() override { Attach(Handle(), nullptr); }

  // The form behind a window, or null. Other windows may keep something else in their user data,
  // so the pointer is read only if the window's class has our procedure. A null window has no
  // class and gives null too.
  static FormWindow* Of(HWND window) {
    const auto procedure = static_cast<LONG_PTR>(GetClassLongPtrW(window, GCLP_WNDPROC));
    return procedure == reinterpret_cast<LONG_PTR>(&Procedure) ? Attached<FormWindow>(window)
                                                               : nullptr;
  }

  bool Create(const forms::WindowPlan& plan) {
    if (!CreateFrame(plan) || !SetIcon(plan.icon)) {
      return false;
    }
    for (const forms::ControlPlan& control : plan.controls) {
      // The control is created only once it is in the list, since a picture box's window keeps its
      // address. Windows puts each new child beneath its siblings, so the plan's order, the
      // topmost first, holds on the screen too.
      if (!controls_.emplace_back(control).Create(Handle())) {
        return false;
      }
    }
    for (const std::string_view name : plan.tab_order) {
      tab_order_.push_back(&Named(name));
    }
    // After a start with the mouse, Windows would hide the mark of the focus.
    SendMessageW(Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    return true;
  }

  forms::Status Show() override {
    ShowWindow(Handle(), SW_SHOW);
    SetForegroundWindow(Handle());  // hiding the last step has activated some other program
    // ShowWindow returns the earlier visibility, not success, so the window itself is asked.
    return StatusOf(IsWindowVisible(Handle()) != FALSE);
  }

  forms::Status Hide() override {
    ShowWindow(Handle(), SW_HIDE);
    return StatusOf(IsWindowVisible(Handle()) == FALSE);
  }

  forms::Status SetCaption(std::string_view label, std::string_view text) override {
    // This only marks the area; WM_PAINT comes later through the loop and finds the new lines.
    // TRUE has the old text erased.
    InvalidateRect(Handle(), nullptr, TRUE);
    return StatusOf(Named(label).SetCaption(text));
  }

  // Not IsDialogMessage: that would give Enter, Esc and the arrows meanings of their own.
  bool HandleKey(WPARAM key) {
    if (tab_order_.empty() || GetKeyState(VK_CONTROL) < 0) {
      return false;
    }
    if (key == VK_TAB) {
      // Going back is a step of size - 1, which keeps the unsigned index from falling below zero:
      // of three stops, from 0, (0 + 2) % 3 = 2.
      const std::size_t step = GetKeyState(VK_SHIFT) < 0 ? tab_order_.size() - 1 : 1;
      focus_ = (focus_ + step) % tab_order_.size();
      return FocusControl();
    }
    if (key == VK_RETURN && tab_order_[focus_]->Plan().kind == forms::ControlClass::CommandButton) {
      Raise(forms::Event::Kind::Click, tab_order_[focus_]->Plan().name);
      return true;
    }
    return false;
  }

 private:
  static forms::Status StatusOf(bool done) {
    return done ? forms::Status::Ok : forms::Status::Refused;
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam,
                                    LPARAM lparam) noexcept {
    // Answered before looking for the form, because this message comes during CreateWindowExW,
    // when nothing is attached yet.
    if (message == WM_GETMINMAXINFO) {
      // Or Windows would shrink a window that is larger than the screen, and widen the start window
      // on a display scaled to 300%.
      // NOLINTNEXTLINE(performance-no-int-to-ptr): the message's way to pass a pointer
      auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
      limits->ptMaxTrackSize = {SHRT_MAX, SHRT_MAX};
      // Only ever lowers the limit: 400 becomes 300, while 136 stays.
      limits->ptMinTrackSize.x = std::min(limits->ptMinTrackSize.x, kNarrowestFrame);
      return 0;
    }
    auto* form = Attached<FormWindow>(window);
    if (form != nullptr && form->HandleMessage(message, wparam, lparam)) {
      return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
  }

  bool CreateFrame(const forms::WindowPlan& plan) {
    static const wchar_t* const kClass = RegisterWindowClass(L"klavento.form", Procedure);
    // Without WS_CLIPCHILDREN, the form's background and labels would be painted over its buttons
    // and pictures.
    constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT outer = Corners(plan.client);
    // Grows the client area by the borders and the caption. With a left border of 8, a client area
    // at x = 100 needs the window at 92.
    AdjustWindowRect(&outer, kStyle, FALSE);
    const bool manual = plan.placement == forms::Placement::Manual;
    handle_.reset(CreateWindowExW(
        0, kClass, Wide(plan.title).c_str(), kStyle, manual ? outer.left : CW_USEDEFAULT,
        manual ? outer.top : CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top,
        nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
    // Messages sent while the window was being created found no object and took the default path.
    Attach(Handle(), this);
    return handle_ != nullptr;
  }

  bool SetIcon(const forms::Icon& icon) {
    large_icon_ = OpenIcon(icon, SM_CXICON);
    small_icon_ = OpenIcon(icon, SM_CXSMICON);
    // The window does not take ownership of the icons; the members keep them alive.
    SendMessageW(Handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large_icon_.get()));
    SendMessageW(Handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small_icon_.get()));
    return large_icon_ && small_icon_;
  }

  bool HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
      case WM_PAINT:
        DrawLabels();
        return true;
      case WM_ACTIVATE:  // WM_SETFOCUS may come while still minimised, when no control can take it
        return LOWORD(wparam) != WA_INACTIVE && FocusControl();
      case WM_SETFOCUS:
        return FocusControl();
      case WM_LBUTTONDOWN:
        held_ = ControlAt(lparam);
        // With the capture, the release arrives here even when the pointer has left the window.
        SetCapture(Handle());
        return true;
      case WM_LBUTTONUP:
        // A click needs press and release on the same control; sliding off before the release
        // cancels it.
        if (held_ != nullptr && held_ == ControlAt(lparam)) {
          Raise(forms::Event::Kind::Click, held_->Plan().name);
        }
        // This sends WM_CAPTURECHANGED at once, which clears `held_`, so it has to follow the test
        // above. Losing the capture in another way drops the press likewise.
        ReleaseCapture();
        return true;
      case WM_CAPTURECHANGED:
        held_ = nullptr;
        return true;
      case WM_COMMAND:
        HandleButton(lparam, HIWORD(wparam));
        return true;
      case WM_CLOSE:
        // By default Windows would destroy the window here; instead it stays until the reader of
        // the event acts.
        Raise(forms::Event::Kind::Close, {});
        return true;
      default:
        return false;
    }
  }

  // False when the form has no control that takes the focus.
  bool FocusControl() const {
    if (tab_order_.empty()) {
      return false;
    }
    SetFocus(tab_order_[focus_]->Handle());
    return true;
  }

  void HandleButton(LPARAM button, WORD notification) {
    for (std::size_t stop = 0; stop < tab_order_.size(); ++stop) {
      if (reinterpret_cast<LPARAM>(tab_order_[stop]->Handle()) != button) {
        continue;
      }
      // A button focused with the mouse becomes the current stop, so that Tab and Enter go on from
      // there.
      if (notification == BN_SETFOCUS) {
        focus_ = stop;
      } else if (notification == BN_CLICKED) {
        Raise(forms::Event::Kind::Click, tab_order_[stop]->Plan().name);
      }
    }
  }

  void DrawLabels() const {
    PAINTSTRUCT paint;
    HDC surface = BeginPaint(Handle(), &paint);
    for (const Control& control : controls_) {
      if (control.Plan().kind == forms::ControlClass::Label) {
        control.DrawLabel(surface);
      }
    }
    EndPaint(Handle(), &paint);
  }

  void Raise(forms::Event::Kind kind, std::string_view control) {
    events_.push_back({kind, name_, control});
    // A message sent by another program is handled inside GetMessage, which must now return.
    PostMessageW(Handle(), WM_NULL, 0, 0);
  }

  const Control* ControlAt(LPARAM position) const {
    // The coordinates are signed: during a capture the pointer may be at x = -5, which an unsigned
    // reading would turn into 65531.
    const forms::Point pointer{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    RECT client;
    GetClientRect(Handle(), &client);
    // A control may reach beyond the client area, but the part outside cannot be hit.
    if (PtInRect(&client, {pointer.x, pointer.y}) == FALSE) {
      return nullptr;
    }
    const auto topmost = std::ranges::find_if(
        controls_, [&](const Control& control) { return control.Plan().bounds.Contains(pointer); });
    return topmost == controls_.end() ? nullptr : &*topmost;
  }

  // The name must belong to one of the plan's controls.
  Control& Named(std::string_view name) {
    return *std::ranges::find(controls_, name,
                              [](const Control& control) { return control.Plan().name; });
  }

  HWND Handle() const { return handle_.get(); }

  std::string_view name_;
  std::deque<forms::Event>& events_;
  OwnedIcon large_icon_;
  OwnedIcon small_icon_;
  std::list<Control> controls_;  // the topmost first
  std::vector<const Control*> tab_order_;
  std::size_t focus_ = 0;              // in tab_order_
  const Control* held_ = nullptr;      // where the left button went down
  Owned<HWND, DestroyWindow> handle_;  // last, so that it goes before what it uses
};

}  // namespace

std::unique_ptr<forms::Window> BuildWindow(const forms::WindowPlan& plan,
                                           std::deque<forms::Event>& events) {
  auto window = std::make_unique<FormWindow>(plan.name, events);
  // On a refusal the object goes at once, and with it whatever had been created.
  return window->Create(plan) ? std::move(window) : nullptr;
}

bool HandleKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) {
    return false;
  }
  // The focus is usually on a button, so the message names that child; its root is the form.
  FormWindow* form = FormWindow::Of(GetAncestor(message.hwnd, GA_ROOT));
  return form != nullptr && form->HandleKey(message.wParam);
}

}  // namespace platform
