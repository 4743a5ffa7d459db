// The online record could not be read: try again, or go on with this device's copy unsaved.
import QtQuick
import Lurova.Core
import Lurova.Kit

Notice {
    id: root

    required property IntroManager intro
    required property OnlineRecord record

    objectName: "panelCouldNotBeReached"
    art: "night-sky"
    title: Tr.t("Sunucuya ulaşılamadı", "The server could not be reached")
    message: Tr.t("Kayıtların şu an getirilemedi. Bu cihazdaki kayıtla devam edebilirsin, ama değişiklikler kaydedilmez.",
                  "Your records could not be fetched just now. You can go on with this device's copy, but changes are not saved.")

    GoldButton {
        objectName: "couldNotBeReachedRetry"
        width: parent.width
        text: Tr.t("Tekrar dene", "Try again")
        onClicked: root.intro.RestartInitiliazeApp()
    }
    OutlineButton {
        objectName: "couldNotBeReachedContinue"
        width: parent.width
        text: Tr.t("Bu kayıtla devam et", "Go on with this copy")
        onClicked: root.record.hideCouldNotBeReached()
    }
}
