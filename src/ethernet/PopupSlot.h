#pragma once
// The pop-up protocol of the Ethernet pages. Opening a pop-up disables the window that opened it
// and the main window's page switching and registers the pop-up under its dialog id; closing it
// does the reverse, unregisters it, destroys its window and deletes it. A page keeps one slot per
// pop-up kind, so at most one of each is open.

#include "platform/ui/Dialog.h"
#include "src/ethernet/EthernetHost.h"

#include <memory>
#include <utility>

namespace ethernet {

template <class T> class PopupSlot {
public:
    PopupSlot() = default;
    PopupSlot(const PopupSlot&) = delete;
    PopupSlot& operator=(const PopupSlot&) = delete;
    ~PopupSlot() { Drop(); }

    T* Get() const { return m_popup.get(); }
    explicit operator bool() const { return m_popup != nullptr; }

    // Takes a made pop-up (window created, hidden), registers and shows it, and disables
    // `disabled` and page switching. An open pop-up stays and the new one is dropped.
    T* Open(EthernetHost& host, CWnd* disabled, int dialogId, std::unique_ptr<T> popup) {
        if (m_popup || !popup) {
            return m_popup.get();
        }
        m_host = &host;
        m_disabled = disabled;
        m_popup = std::move(popup);
        host.RegisterChildWindow(dialogId, m_popup.get());
        m_popup->ShowWindow(SW_SHOW);
        if (m_disabled != nullptr) {
            m_disabled->EnableWindow(FALSE);
        }
        host.SetPagesEnabled(FALSE);
        return m_popup.get();
    }

    // Re-enables the opener and page switching, unregisters, destroys and deletes the pop-up.
    // May run from a handler of the pop-up itself (it touches nothing after this).
    void Close() {
        if (!m_popup) {
            return;
        }
        std::unique_ptr<T> popup = std::move(m_popup);
        if (m_disabled != nullptr) {
            m_disabled->EnableWindow(TRUE);
        }
        m_host->SetPagesEnabled(TRUE);
        m_host->UnregisterChildWindow(popup.get());
        popup->DestroyWindow();
    }

private:
    // The owner goes first: the pop-up goes without touching the owner's windows.
    void Drop() {
        if (!m_popup) {
            return;
        }
        m_host->UnregisterChildWindow(m_popup.get());
        m_host->SetPagesEnabled(TRUE);
        m_popup->DestroyWindow();
        m_popup.reset();
    }

    std::unique_ptr<T> m_popup;
    EthernetHost* m_host = nullptr;
    CWnd* m_disabled = nullptr;
};

} // namespace ethernet
