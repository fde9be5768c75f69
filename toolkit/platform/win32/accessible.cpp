// MSAA for the toolkit's controls. A control that the program gave an accessible role and name is
// subclassed; it answers WM_GETOBJECT (OBJID_CLIENT) with an IAccessible of our own that wraps the
// system's standard proxy for the window (place, parent, navigation, an edit's value and states)
// and answers name, role, the canvases' states, a bar's value, a button's default action and
// keyboard shortcut from the core; a control the core finds not enabled (a requester is open over
// its window) reads as unavailable whatever the proxy says. The default action is posted to the
// control and performed when the message arrives, as mouse input would be: accDoDefaultAction
// returns at once, even when the press opens a modal dialog or ends the program.
//
// Late-bound clients call through IDispatch, which the object implements over the IAccessible
// type information of oleacc's own type library, so that their calls reach its own answers. The
// object itself is "self" in every form the system's proxies take.
//
// oleacc.dll is looked up on the first WM_GETOBJECT, so a start-up without a screen reader does
// not load it (system_function.h). A status label becomes a live region (through oleacc's
// IAccPropServices) at its first announcement, which raises the name-change and live-region events.
#include <oleacc.h>

#include <cstdint>
#include <string>
#include <utility>

#include "toolkit/platform.h"
#include "toolkit/platform/win32/com_ref.h"
#include "toolkit/platform/win32/native_table.h"
#include "toolkit/platform/win32/subclass.h"
#include "toolkit/platform/win32/system_function.h"
#include "toolkit/platform/win32/win32.h"

namespace tk::win32 {
namespace {

// Posted to a control by accDoDefaultAction.
constexpr UINT kAccessiblePress = WM_APP + 14;

// The default action's name, in the program's language.
constexpr wchar_t kPressAction[] = L"Drücken";

using LresultFromObjectFunction = LRESULT WINAPI(REFIID, WPARAM, LPUNKNOWN);
using CreateStdAccessibleObjectFunction = HRESULT WINAPI(HWND, LONG, REFIID, void**);
using SysAllocStringFunction = BSTR WINAPI(const OLECHAR*);
using LoadTypeLibExFunction = HRESULT WINAPI(LPCOLESTR, REGKIND, ITypeLib**);

// CHILDID_SELF as VT_I4, VT_EMPTY or an omitted argument (what a late-bound call passes for it),
// directly or through a VT_BYREF | VT_VARIANT reference: the forms the system's proxies take.
bool IsSelf(const VARIANT& child) {
  const VARIANT& at = child.vt == (VT_BYREF | VT_VARIANT) && child.pvarVal ? *child.pvarVal : child;
  switch (at.vt) {
    case VT_I4:
      return at.lVal == CHILDID_SELF;
    case VT_EMPTY:
      return true;
    case VT_ERROR:
      return at.scode == DISP_E_PARAMNOTFOUND;
    default:
      return false;
  }
}

// What the proxy is given for a child: "self" in the one form every proxy takes.
VARIANT ForProxy(const VARIANT& child) {
  if (!IsSelf(child))
    return child;
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// Roles drawn on a canvas or shown as a picture: their states are ours, not the proxy's.
bool OwnsStates(AccessibleRole role) {
  return role == AccessibleRole::PushButton || role == AccessibleRole::ProgressBar ||
         role == AccessibleRole::Graphic;
}

LONG RoleOf(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::PushButton:
      return ROLE_SYSTEM_PUSHBUTTON;
    case AccessibleRole::ProgressBar:
      return ROLE_SYSTEM_PROGRESSBAR;
    case AccessibleRole::Graphic:
      return ROLE_SYSTEM_GRAPHIC;
    case AccessibleRole::Text:
      return ROLE_SYSTEM_TEXT;
    case AccessibleRole::Status:
      return ROLE_SYSTEM_STATICTEXT;
    case AccessibleRole::None:
      break;
  }
  return 0;
}

// As the system's progress bar reads: the share of the range, in per cent. Written by hand:
// std::to_wstring would link mingw's whole printf, 40 KB of the exe.
std::wstring PercentOf(const AccessibleRange& range) {
  const std::int64_t span = std::int64_t(range.maximum) - range.minimum;
  const std::int64_t percent =
      span > 0 ? (std::int64_t(range.value) - range.minimum) * 100 / span : range.value;
  std::uint64_t left = percent < 0 ? 0 - std::uint64_t(percent) : std::uint64_t(percent);
  std::wstring text = L"%";
  do {
    text.insert(text.begin(), wchar_t(L'0' + left % 10));
    left /= 10;
  } while (left != 0);
  if (percent < 0)
    text.insert(text.begin(), L'-');
  return text;
}

// As Windows names the keys, in the program's language.
std::wstring ShortcutText(const KeyChord& chord) {
  std::wstring text;
  if (chord.control)
    text += L"Strg+";
  if (chord.shift)
    text += L"Umschalt+";
  if (chord.alt)
    text += L"Alt+";
  switch (chord.key) {
    case Key::Tab:
      return text + L"Tab";
    case Key::Enter:
      return text + L"Eingabe";
    case Key::Letter:
      return text + wchar_t(chord.letter);
  }
  return text;
}

// The type information of IAccessible from oleacc's type library; oleacc is loaded by then, as it
// made the object. `info` stays empty when it cannot be had.
void LoadAccessibleTypeInfo(ComRef<ITypeInfo>& info) {
  auto* load = SystemFunction<LoadTypeLibExFunction>(L"oleaut32.dll", "LoadTypeLibEx");
  wchar_t path[MAX_PATH] = {};
  HMODULE oleacc = ::GetModuleHandleW(L"oleacc.dll");
  if (!load || !oleacc || ::GetModuleFileNameW(oleacc, path, MAX_PATH) == 0)
    return;
  ComRef<ITypeLib> library;
  if (SUCCEEDED(load(path, REGKIND_NONE, library.Out())))
    library->GetTypeInfoOfGuid(IID_IAccessible, info.Out());
}

// oleaut32 is loaded by then: oleacc imports it. Looked up rather than imported, so that start-up
// does not load it.
HRESULT Text(const wchar_t* text, BSTR* out) {
  if (!out)
    return E_POINTER;
  auto* allocate = SystemFunction<SysAllocStringFunction>(L"oleaut32.dll", "SysAllocString");
  *out = allocate ? allocate(text) : nullptr;
  return *out ? S_OK : E_OUTOFMEMORY;
}

class Accessible final : public IAccessible, public IOleWindow {
 public:
  // Takes over the reference to `standard`, which may be null.
  Accessible(HWND window, IAccessible* standard) : window_(window) { *standard_.Out() = standard; }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out)
      return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
      *out = static_cast<IAccessible*>(this);
    } else if (iid == IID_IOleWindow) {
      *out = static_cast<IOleWindow*>(this);
    } else {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0)
      delete this;
    return left;
  }

  // IOleWindow: how WindowFromAccessibleObject finds the control.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* out) override {
    if (!out)
      return E_POINTER;
    *out = window_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IDispatch over the type information, which calls back into this object's own methods.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count)
      return E_POINTER;
    *count = TypeInfo() ? 1 : 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
    if (!info)
      return E_POINTER;
    *info = nullptr;
    if (index != 0)
      return DISP_E_BADINDEX;
    if (!TypeInfo())
      return E_NOTIMPL;
    *info = TypeInfo();
    (*info)->AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID,
                                          DISPID* ids) override {
    if (iid != IID_NULL)
      return DISP_E_UNKNOWNINTERFACE;
    return TypeInfo() ? TypeInfo()->GetIDsOfNames(names, count, ids) : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception, UINT* wrong) override {
    if (iid != IID_NULL)
      return DISP_E_UNKNOWNINTERFACE;
    if (!TypeInfo())
      return E_NOTIMPL;
    return TypeInfo()->Invoke(static_cast<IAccessible*>(this), id, flags, parameters, result,
                              exception, wrong);
  }

  // IAccessible: what the core knows, the rest from the standard proxy.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    core::AccessibleDescription description = Describe();
    if (!IsSelf(child) || description.name.empty())
      return Forward(&IAccessible::get_accName, ForProxy(child), name);
    return Text(Wide(description.name).c_str(), name);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    const LONG mapped = RoleOf(Describe().role);
    if (!IsSelf(child) || mapped == 0)
      return Forward(&IAccessible::get_accRole, ForProxy(child), role);
    if (!role)
      return E_POINTER;
    role->vt = VT_I4;
    role->lVal = mapped;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    core::AccessibleDescription description = Describe();
    if (!IsSelf(child) || description.role == AccessibleRole::None)
      return Forward(&IAccessible::get_accState, ForProxy(child), state);
    if (!state)
      return E_POINTER;
    if (!OwnsStates(description.role)) {
      const HRESULT read = Forward(&IAccessible::get_accState, ForProxy(child), state);
      if (SUCCEEDED(read) && state->vt == VT_I4 && !description.enabled)
        state->lVal |= STATE_SYSTEM_UNAVAILABLE;
      return read;
    }
    state->vt = VT_I4;
    state->lVal = (description.enabled ? 0 : STATE_SYSTEM_UNAVAILABLE) |
                  (description.shown ? 0 : STATE_SYSTEM_INVISIBLE);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    core::AccessibleDescription description = Describe();
    if (!IsSelf(child) || !description.range)
      return Forward(&IAccessible::get_accValue, ForProxy(child), value);
    return Text(PercentOf(*description.range).c_str(), value);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (!IsSelf(child) || Describe().role != AccessibleRole::PushButton)
      return Forward(&IAccessible::get_accDefaultAction, ForProxy(child), action);
    return Text(kPressAction, action);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    core::AccessibleDescription description = Describe();
    if (!IsSelf(child) || description.role != AccessibleRole::PushButton)
      return Forward(&IAccessible::accDoDefaultAction, ForProxy(child));
    if (!description.enabled || !description.shown)
      return E_FAIL;
    return ::PostMessageW(window_, kAccessiblePress, 0, 0) ? S_OK : E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    core::AccessibleDescription description = Describe();
    if (!IsSelf(child) || !description.shortcut)
      return Forward(&IAccessible::get_accKeyboardShortcut, ForProxy(child), shortcut);
    return Text(ShortcutText(*description.shortcut).c_str(), shortcut);
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return Forward(&IAccessible::get_accParent, parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return Forward(&IAccessible::get_accChildCount, count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    return Forward(&IAccessible::get_accChild, ForProxy(child), out);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return Forward(&IAccessible::get_accDescription, ForProxy(child), description);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return Forward(&IAccessible::get_accHelp, ForProxy(child), help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return Forward(&IAccessible::get_accHelpTopic, file, ForProxy(child), topic);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    return Forward(&IAccessible::get_accFocus, focus);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return Forward(&IAccessible::get_accSelection, selection);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return Forward(&IAccessible::accSelect, flags, ForProxy(child));
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return Forward(&IAccessible::accLocation, left, top, width, height, ForProxy(child));
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return Forward(&IAccessible::accNavigate, direction, ForProxy(start), end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
    return Forward(&IAccessible::accHitTest, left, top, child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return Forward(&IAccessible::put_accName, ForProxy(child), name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return Forward(&IAccessible::put_accValue, ForProxy(child), value);
  }

 private:
  ~Accessible() = default;

  // Read at every call: the object may be asked long after WM_GETOBJECT, and after the control
  // is gone (the core then knows the handle no more, and the proxy answers alone).
  core::AccessibleDescription Describe() const {
    return core::DescribeAccessible(FromHwnd(window_));
  }

  template <class Method, class... Arguments>
  HRESULT Forward(Method method, Arguments&&... arguments) {
    if (!standard_.Get())
      return E_NOTIMPL;
    return (standard_.Get()->*method)(std::forward<Arguments>(arguments)...);
  }

  // Loaded on the first late-bound call.
  ITypeInfo* TypeInfo() {
    if (!typeInfo_.Get())
      LoadAccessibleTypeInfo(typeInfo_);
    return typeInfo_.Get();
  }

  ULONG references_ = 1;
  HWND window_;
  ComRef<IAccessible> standard_;
  ComRef<ITypeInfo> typeInfo_;
};

// The answer to WM_GETOBJECT for the control's client object; 0 lets the system answer.
LRESULT AnswerGetObject(HWND window, WPARAM wParam) {
  auto* lresultFromObject =
      SystemFunction<LresultFromObjectFunction>(L"oleacc.dll", "LresultFromObject");
  auto* createStandard =
      SystemFunction<CreateStdAccessibleObjectFunction>(L"oleacc.dll", "CreateStdAccessibleObject");
  if (!lresultFromObject || !createStandard)
    return 0;
  void* standard = nullptr;
  if (FAILED(createStandard(window, OBJID_CLIENT, IID_IAccessible, &standard)))
    standard = nullptr;
  auto* accessible = new Accessible(window, static_cast<IAccessible*>(standard));
  const LRESULT answer =
      lresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(accessible));
  accessible->Release();  // LresultFromObject holds its own reference while the client asks
  return answer > 0 ? answer : 0;
}

// UI Automation's LiveSetting (uiautomationcoreapi.h, not in mingw-w64's headers) and its
// "polite" value: screen readers speak a live region's changes when the user is idle.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kLivePolite = 1;

ComRef<IAccPropServices> PropertyServices() {
  ComRef<IAccPropServices> services;
  ::CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                     services.OutVoid());
  return services;
}

// Marks a label as a polite live region, once: the first announcement pays for oleacc, start-up
// does not. The mark is cleared when the label goes (AccessibleProc).
void MakeLiveRegion(HWND label) {
  NativeLook& look = LookOf(label);
  if (look.liveRegion)
    return;
  ComRef<IAccPropServices> services = PropertyServices();
  if (!services.Get())
    return;
  VARIANT polite{};  // not VariantInit: that would import oleaut32 for all of start-up
  polite.vt = VT_I4;
  polite.lVal = kLivePolite;
  look.liveRegion = SUCCEEDED(services->SetHwndProp(label, DWORD(OBJID_CLIENT), CHILDID_SELF,
                                                    kLiveSettingProperty, polite));
}

void ForgetLiveRegion(HWND label) {
  NativeLook* look = FindLook(label);
  if (!look || !look->liveRegion)
    return;
  MSAAPROPID live = kLiveSettingProperty;
  if (ComRef<IAccPropServices> services = PropertyServices(); services.Get())
    services->ClearHwndProps(label, DWORD(OBJID_CLIENT), CHILDID_SELF, &live, 1);
  look->liveRegion = false;
}

LRESULT CALLBACK AccessibleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETOBJECT:
      // The object id comes as a 32-bit value, sign-extended or not.
      if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
        if (LRESULT answer = AnswerGetObject(window, wParam))
          return answer;
      }
      break;
    case kAccessiblePress:
      core::OnAccessiblePress(FromHwnd(window));
      return 0;
    case WM_NCDESTROY:
      ForgetLiveRegion(window);
      break;
    default:
      break;
  }
  return CallNext(AccessibleProc, window, message, wParam, lParam);
}

}  // namespace
}  // namespace tk::win32

namespace tk::platform {

using namespace tk::win32;

void AccessibleStatesChanged(Handle control) {
  ::NotifyWinEvent(EVENT_OBJECT_STATECHANGE, ToHwnd(control), OBJID_CLIENT, CHILDID_SELF);
}

void AccessibleChanged(Handle control) {
  HWND window = ToHwnd(control);
  Subclass(window, AccessibleProc);
  ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

// The announced text is the label's name now (the core's description); as a live region, screen
// readers speak it.
void Announce(Handle source, std::u16string_view) {
  HWND window = ToHwnd(source);
  MakeLiveRegion(window);
  ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
  ::NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, window, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace tk::platform
