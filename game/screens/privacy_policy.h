#pragma once

// Opens the privacy-policy page: the Japanese one on a Japanese device, else the English one.
// Both addresses are the content settings "link.privacyPolicyJa" and "link.privacyPolicyEn".
void openPrivacyPolicy();
