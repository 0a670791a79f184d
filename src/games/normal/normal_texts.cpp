#include "games/normal/normal_texts.h"

namespace tavimora::games {

namespace {

// Written out in Karen so they read as what the learner sees; the unit tests
// pin every code point.
constexpr char16_t kText1[] = u"က ခ ဂ ဃ င စ ဆ ၡ ည တ ထ ဒ န ပ ဖ ဘ မ ယ ရ လ ဝ သ ဟ အ ဧ";
constexpr char16_t kText2[] = u"တၢ ၁ ခံ ၂ သၢ ၃ လွံၢ် ၄ ယဲၢ် ၅ ဃု ၆ နွံ ၇ ဃီး ၈ ခွံ ၉ တဆံ ၁၀";
constexpr char16_t kText3[] = u"အ အါ အံ အၢ အု အူ အ့ အဲ အိ အီ ကှၢ် ကှၥ် ကှး ကှၣ် ကှၤ ကှ ကၠ ကြ ပြ ကျ ကွ";
constexpr char16_t kText4[] = u"ခံ လံး ကၠိ ကျိၣ် မ် ဒ် ၡ အၢၢ် က အၢၥ် ခ အၢၣ် မှု ၦ ဒီး လီၤ ကျ့ ကှ့ န့ၣ် အၢ် အၣ်";
constexpr char16_t kText5[] = u"ဂီၤလၢအဂ့ၤ နံၤလၢအဂ့ၤ ဟါလၢအဂ့ၤ နအိၣ်ဆူၣ်အိၣ်ချ့ဧါ ယအိၣ်ဆူၣ်အိၣ်ချ့";

} // namespace

const std::array<QStringView, kNormalTextCount> &normalTexts()
{
    static const std::array<QStringView, kNormalTextCount> texts{kText1, kText2, kText3, kText4, kText5};
    return texts;
}

} // namespace tavimora::games
