#pragma once

/// What the account's rules ask of its window. Replies come late, so any of these may find another screen loaded.
class AccountView {
public:
    virtual ~AccountView() = default;

    virtual void ShowLoadingPage(bool /*shown*/) {}
    virtual void OpenAccountWindow() {}
    virtual void RefreshCloudUseTime() {}
};
