#pragma once

// The dialogs that only show one of the server's web pages.

namespace Zd::View {

struct ModalHelpForm {
    static constexpr auto layout = "ModalHelp";
};

struct ModalCreditForm {
    static constexpr auto layout = "ModalCredit";
};

struct ModalLegalTermsForm {
    static constexpr auto layout = "ModalLegalTerms";
};

struct ModalLegalPrivacyForm {
    static constexpr auto layout = "ModalLegalPrivacy";
};

struct ModalDeviceChangeGuideForm {
    static constexpr auto layout = "ModalDeviceChangeGuide";
};

}  // namespace Zd::View
