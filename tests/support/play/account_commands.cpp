/*
 * Adds the command that starts an account server at its first use and then sets its mood. Later
 * calls reuse that server, so its files and noted requests outlast a change of mood.
 */
#include <memory>

#include "support/account_server.h"
#include "support/play/commands.h"

void AddAccountCommands(Commands& commands) {
    commands["host accounts"] = [server = std::shared_ptr<AccountServer>()](Driver&, const Arguments& args) mutable {
        if (!server) server = std::make_shared<AccountServer>();
        server->UseForAccounts();
        const std::string& mood = args.Word(0);
        if (mood == "on") return server->AnswerAllWith(std::nullopt);
        if (mood == "off") return server->AnswerAllWith(LoopbackServer::Reply{503, ""});
        if (mood == "rubbish") return server->AnswerAllWith(LoopbackServer::Reply{200, "<html>{oops"});
        throw StepFailure("expected on, off or rubbish");
    };
}
