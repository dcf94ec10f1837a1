#pragma once

// The game's calls into the host application: promotion, more-games button and page, ads, the language.
// Each is resolved to a Java method when it is made, and skipped when the host lacks it.
class demoClass {
  public:
    static void getInstance();
    static void QelPromotion_ShowMoreButton();
    static void QelPromotion_HideMoreButton();
    static void QelPromotion_ShowHomeScreenPopup(bool onMainScreen);
    // Tells the host the language index, as decimal text.
    static void My_LanguageCodeIs(int languageId);
    static void ShowFullScreenAd();
    static void OpenMorePage();
    static void Show_Banner();
    static void Hide_Banner();
    static void ShowAdColonyAd();
    static bool isAdcolonyAdAvailable();
    static void setMultiTouchOn(bool on);

    // Kept for hosts that offer these; they do nothing.
    static void LoadQelPromotion() {}
    static void Open_Share_Sheet() {}
    static void Open_Rate_Page() {}
    static void Open_Mail_Composer() {}
    static void Open_Privacy_Policy() {}
    static void Open_Parent_Gate() {}
    static void QelPromotion_ShowExitPopup() {}
    static void Load_Interstitial_Ad() {}
};
