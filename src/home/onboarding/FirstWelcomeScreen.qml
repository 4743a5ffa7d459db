// The first-run interview: the persona's texts on a quiet screen, and a page below them when she asks something.
pragma ComponentBehavior: Bound
import QtQuick
import Lurova.Kit
import Lurova.Home

Item {
    id: root

    required property FirstWelcomeScreenManager interview
    required property InputFieldSuggestion birthCity

    objectName: "interview"
    anchors.fill: parent
    // Its pages are built only while they are asked for; the rest is a few still items.
    visible: root.interview.active
    // Nothing under it takes input while it is open.
    InputShield { anchors.fill: parent }

    NightSky {}

    Art {
        id: logo
        objectName: "interviewLogo"
        name: "logo"
        width: 96
        height: 96
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        opacity: root.interview.logoActive ? 1 : 0.35
        scale: root.interview.logoActive ? 1 : 0.85
        Behavior on opacity { Ease { duration: 900 } }
        Behavior on scale { Ease { duration: 900 } }
    }

    // The setup bar fills while the first texts come, and goes for good at the last of them.
    Item {
        objectName: "setupBar"
        visible: root.interview.setupBarShown
        anchors.horizontalCenter: parent.horizontalCenter
        y: logo.y + logo.height + 28
        width: 220
        height: 4

        Rectangle { anchors.fill: parent; radius: 2; color: Theme.faded(Theme.gold, 0.18) }
        Rectangle {
            width: parent.width * root.interview.setupBarScale
            height: parent.height
            radius: 2
            color: Theme.gold
        }
    }

    // The terminal screen.
    Body {
        id: screenText
        objectName: "interviewText"
        x: Theme.margin * 2
        y: 300
        width: parent.width - 4 * Theme.margin
        text: root.interview.screenText
        font.family: Theme.titleFont
        font.pixelSize: Theme.titleSize - 2
        lineHeight: 1.15
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.StaticText
    }

    // The input page, sliding sideways on a page change.
    Item {
        id: content
        objectName: "interviewPage"
        x: root.interview.contentX
        y: 520
        width: parent.width
        height: 300
        opacity: root.interview.inputShown ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { Ease {} }

        TextBox {
            id: field

            objectName: "interviewField"
            visible: root.interview.inputShown && root.interview.pageKind === FirstWelcomeScreenManager.TextPage
            x: Theme.margin * 2
            width: parent.width - 4 * Theme.margin
            placeholderText: Tr.t("Buraya yaz", "Write here")
            onTextEdited: {
                root.interview.OnValueChange(text)
                root.interview.typingBar.textChanged(text)
            }
            onEditingFinished: root.interview.typingBar.editingFinished(text)
            Keys.onReturnPressed: root.interview.continueButton.tap()
            // Each page that asks for a text shows the answer it was given before (empty the first time),
            // with the keyboard on it.
            Connections {
                target: root.interview
                function onInputPageOpened() {
                    if (root.interview.pageKind !== FirstWelcomeScreenManager.TextPage)
                        return
                    field.text = root.interview.fieldText
                    root.interview.typingBar.textChanged(field.text)
                    field.forceActiveFocus()
                }
            }
        }
        // Grows under the field as the answer is typed.
        Rectangle {
            objectName: "interviewTypingBar"
            visible: field.visible
            x: field.x + 12
            y: field.y + field.height + 10
            width: field.width - 24
            height: 3
            radius: 1.5
            color: Theme.gold
            transform: Scale {
                origin.x: (field.width - 24) / 2
                xScale: root.interview.typingBar.scale
            }
        }

        // The birth city comes from the world city list; a chosen city is the page's answer.
        BirthCityField {
            objectName: "interviewCity"
            visible: root.interview.inputShown && root.interview.pageKind === FirstWelcomeScreenManager.CityPage
            x: Theme.margin * 2
            width: parent.width - 4 * Theme.margin
            field: root.birthCity
            onVisibleChanged: {
                if (visible)
                    root.birthCity.activated()
            }
        }

        Card {
            visible: root.interview.inputShown && root.interview.pageKind === FirstWelcomeScreenManager.DatePage
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            height: dateRow.height + 2 * Theme.margin

            Row {
                id: dateRow
                anchors.centerIn: parent
                spacing: Theme.gap

                WheelView {
                    objectName: "dayWheel"
                    width: 90
                    wheel: root.interview.datePicker.day
                    accessibleName: Tr.t("Gün", "Day")
                }
                WheelView {
                    objectName: "monthWheel"
                    width: 170
                    wheel: root.interview.datePicker.month
                    accessibleName: Tr.t("Ay", "Month")
                }
                WheelView {
                    objectName: "yearWheel"
                    width: 110
                    wheel: root.interview.datePicker.year
                    accessibleName: Tr.t("Yıl", "Year")
                }
            }
        }

        TimeSelecterView {
            visible: root.interview.inputShown && root.interview.pageKind === FirstWelcomeScreenManager.TimePage
            anchors.horizontalCenter: parent.horizontalCenter
            selecter: root.interview.timeSelecter
        }

        Card {
            visible: root.interview.inputShown && root.interview.pageKind === FirstWelcomeScreenManager.ChoicePage
            x: Theme.margin * 2
            width: parent.width - 4 * Theme.margin
            height: choiceWheel.height + 2 * Theme.margin

            WheelView {
                id: choiceWheel
                objectName: "choiceWheel"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                wheel: root.interview.choicePicker.wheel
                accessibleName: Tr.t("Seçim", "Choice")
            }
        }

        Column {
            visible: root.interview.inputShown && root.interview.pageKind === FirstWelcomeScreenManager.LocationPage
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "my_location"
                size: 64
                color: Theme.gold
            }
            Caption {
                width: 360
                horizontalAlignment: Text.AlignHCenter
                text: root.interview.locked
                      ? Tr.t("Konumuna bakıyorum…", "Looking for your location…")
                      : Tr.t("İstersen sonra ayarlardan da değiştirebilirsin.",
                             "You can change this later in the settings.")
            }
        }
    }

    // Page dots.
    Row {
        objectName: "pageDots"
        visible: root.interview.buttonsShown
        anchors.horizontalCenter: parent.horizontalCenter
        y: 880
        spacing: 10
        Repeater {
            model: root.interview.inputPageCount
            Rectangle {
                required property int index
                width: index === root.interview.pageNumber ? 22 : 8
                height: 8
                radius: 4
                color: index === root.interview.pageNumber ? Theme.gold : Theme.faded(Theme.muted, 0.5)
                Behavior on width { Ease { duration: 600 } }
            }
        }
    }

    // The page buttons.
    Item {
        objectName: "interviewButtons"
        visible: root.interview.buttonsShown
        x: Theme.margin
        y: 920
        width: parent.width - 2 * Theme.margin
        height: 66

        GoldButton {
            objectName: "bigContinueButton"
            visible: root.interview.bigContinueShown
            anchors.fill: parent
            text: Tr.t("Devam", "Continue")
            enabled: !root.interview.locked
            onClicked: root.interview.continueButton.tap()
        }
        OutlineButton {
            objectName: "backButton"
            visible: root.interview.backShown
            width: (parent.width - Theme.gap) * 0.38
            height: parent.height
            text: Tr.t("Geri", "Back")
            enabled: !root.interview.locked
            onClicked: root.interview.ChangePage(false)
        }
        GoldButton {
            objectName: "continueButton"
            visible: root.interview.backShown
            anchors.right: parent.right
            width: (parent.width - Theme.gap) * 0.62
            height: parent.height
            text: Tr.t("Devam", "Continue")
            enabled: !root.interview.locked
            onClicked: root.interview.continueButton.tap()
        }
    }

    // What Lurova is, in four pages; going through them ends the interview.
    OutlineButton {
        objectName: "explanationOpen"
        visible: !root.interview.explanationShown
        x: parent.width - width - Theme.margin
        y: Theme.margin + 6
        height: 44
        iconName: "info_outline"
        text: Tr.t("Lurova'yı tanı", "Meet Lurova")
        onClicked: root.interview.openExplanation()
    }

    OutlineButton {
        objectName: "skipButton"
        visible: root.interview.skipShown && !root.interview.inputShown
        anchors.horizontalCenter: parent.horizontalCenter
        y: 940
        text: Tr.t("Geç", "Skip")
        onClicked: root.interview.SkipSohbetButton()
    }

    // Over everything else of the interview.
    Reveal {
        shown: root.interview.explanationShown
        page: Qt.resolvedUrl("InterviewExplanation.qml")
        pageProperties: ({ interview: root.interview })
    }
}
