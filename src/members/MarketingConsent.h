#pragma once

// The member's two separate marketing choices; neither is given unless the member agreed.
// Texts and e-mails the module sends about the membership itself are service messages and do
// not depend on them.
struct MarketingConsent {
    bool texts = false;
    bool email = false;

    bool operator==(const MarketingConsent&) const = default;
};
