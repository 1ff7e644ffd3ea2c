/*
 * Raises the loading screen and, while it is up, copies SceneManager's message to the label each
 * frame, in upper case.
 */
#include "ui/menus/LoadingModel.h"

#include "gameflow/localization/Localizations.h"
#include "gameflow/scenes/SceneManager.h"
#include "platform/ui/Label.h"

namespace Corvantis::Ui {

void LoadingModel::Describe(TypeBuilder<LoadingModel>& type) {
    type.Field("Content", &LoadingModel::Content)
        .Field("Message", &LoadingModel::Message)
        .Property("Showing", &LoadingModel::Showing);
}

void LoadingModel::Show(bool) {
    Time::SetScale(1);
    Content->SetActive(true);
    RefreshMessage();
}

void LoadingModel::Update() {
    if (Content->ActiveSelf()) RefreshMessage();
}

void LoadingModel::RefreshMessage() {
    if (!Message) return;
    Localization::Localizations::SetTextUpper(Message, Scenes::SceneManager::Instance()->LoadingMessage);
    // An empty message turns the label off; the next one that is not empty turns it on again.
    Message->SetEnabled(!Message->Text().empty());
}

}
