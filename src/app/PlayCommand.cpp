/*
 * Checks the script file and the data folder before loading content, then runs the script on one
 * session and returns the runner's result as the exit code.
 */
#include "app/PlayCommand.h"

#include "app/GameContent.h"
#include "app/LaunchPlatform.h"
#include "app/ScriptRunner.h"
#include "app/ScriptSession.h"
#include "game/ContentError.h"
#include "platform/base/Log.h"

#include <fstream>
#include <iostream>

int RunPlay(const LaunchOptions& options, const std::string& scriptFile) {
    std::ifstream file;
    // For "-" the file stays unopened and the runner reads standard input.
    if (scriptFile != "-") {
        file.open(scriptFile);
        if (!file) {
            std::cerr << "cannot read the script " << scriptFile << '\n';
            return ScriptRunner::badScript;
        }
    }
    if (!NamedDataFolderUsable(options)) return ScriptRunner::badScript;
    try {
        const GameContent content = GameContent::Load(options.assetsFolder);
        ScriptSession session(options, content);
        const int exitCode =
            ScriptRunner(session, std::cout, std::cerr).Run(scriptFile == "-" ? std::cin : file);
        // Comes after the script's exit code is stored; a ContentError thrown earlier skips it.
        session.Finish();
        return exitCode;
    } catch (const ContentError& e) {
        lt::Log::error(e.what());
        return ScriptRunner::badScript;
    }
}
