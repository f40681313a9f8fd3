/*
 * Formats the help texts and opens the question form through the system shell.
 */
#include "Common/Support.h"

#include "Common/Prelude.h"
#include "Common/Util.h"
#include "Config/Constants.h"
#include "Config/WebView.h"
#include "Platform/SystemShell.h"

namespace Zd::Common::Support {

std::string PlayerIdLine(std::int64_t playerId) {
    // Sixteen digits fall into four groups: 1234567890123456 reads 1234 5678 9012 3456.
    return Format("プレイヤーID: {0:#### #### #### ####}", playerId);
}

std::string AppVersionLine() {
    return Format("バージョン: {0}", Config::Constants::version);
}

void OpenQuestionForm() {
    // The parameters come already escaped but without the "?", which is added here.
    Provided<Platform::SystemShell>().OpenUrl(Format("{0}?{1}", Config::WebView::qanda(), Util::QAndAParamStr()));
}

}  // namespace Zd::Common::Support
