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
        // Once a city is chosen: the time the chart is drawn for, and a way to put it right.
        Row {
            objectName: "chartTime"
            visible: root.interview.inputShown && root.interview.pageKind === FirstWelcomeScreenManager.CityPage
                     && root.interview.answer !== "" && !root.interview.cityPopUpShown
                     && !root.interview.timePopUpShown
            x: Theme.margin * 2
            y: 190
            spacing: Theme.gap

            Caption {
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("Doğum saatin: ", "Your birth time: ") + root.interview.birthTimeText
            }
            PillButton {
                objectName: "correctTime"
                anchors.verticalCenter: parent.verticalCenter
                text: Tr.t("Saati düzelt", "Correct the time")
                onClicked: root.interview.openTimeSelecter()
            }
        }

        // The signs and their dates, a strip to slide through while the wheels turn; the sign of the date
        // shown is lit.
        Item {
            id: dateSlider

            objectName: "dateSlider"
            visible: root.interview.inputShown && root.interview.pageKind === FirstWelcomeScreenManager.DatePage
            y: -68
            width: parent.width
            height: 44
            clip: true

            Row {
                id: signStrip

                readonly property int lit: root.interview.dateSlider.entryOf(
                                               root.interview.datePicker.day.selectedItem + 1,
                                               root.interview.datePicker.month.selectedItem + 1)

                x: Theme.margin + root.interview.dateSlider.offset
                height: parent.height
                spacing: 8
                onWidthChanged: root.interview.dateSlider.setExtent(dateSlider.width - 2 * Theme.margin, width)

                Repeater {
                    model: root.interview.dateSlider.labels

                    Rectangle {
                        id: sign

                        required property string modelData
                        required property int index

                        width: signText.implicitWidth + 28
                        height: 40
                        anchors.verticalCenter: parent?.verticalCenter
                        radius: height / 2
                        color: sign.index === signStrip.lit ? Theme.faded(Theme.gold, 0.2) : Theme.surface
                        border.color: sign.index === signStrip.lit ? Theme.gold : Theme.faded(Theme.text, 0.1)

                        Caption {
                            id: signText
                            anchors.centerIn: parent
                            text: sign.modelData
                            color: sign.index === signStrip.lit ? Theme.gold : Theme.muted
                        }
                    }
                }
            }
            MouseArea {
                objectName: "dateSliderArea"
                anchors.fill: parent
                onPressed: mouse => root.interview.dateSlider.OnBeginDrag(mouse.x)
                onPositionChanged: mouse => root.interview.dateSlider.OnDrag(mouse.x)
                onReleased: root.interview.dateSlider.OnEndDrag()
                onCanceled: root.interview.dateSlider.OnEndDrag()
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

        Card {
            visible: root.interview.inputShown && root.interview.pageKind === FirstWelcomeScreenManager.TimePage
            anchors.horizontalCenter: parent.horizontalCenter
            width: timeRow.width + 4 * Theme.margin
            height: timeRow.height + 2 * Theme.margin

            Row {
                id: timeRow
                anchors.centerIn: parent
                spacing: Theme.gap

                WheelView {
                    objectName: "hourWheel"
                    width: 100
                    wheel: root.interview.timePicker.hour
                    accessibleName: Tr.t("Saat", "Hour")
                }
                Title {
                    anchors.verticalCenter: parent.verticalCenter
                    text: ":"
                    color: Theme.gold
                }
                WheelView {
                    objectName: "minuteWheel"
                    width: 100
                    wheel: root.interview.timePicker.minute
                    accessibleName: Tr.t("Dakika", "Minute")
                }
            }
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
                text: Tr.t("Havayı ve bulunduğun şehri yorumlarıma katarım; istersen sonra ayarlardan değiştirebilirsin.",
                           "I bring the weather and your city into my readings; you can change this later in the settings.")
            }
            TimedChoiceButton {
                objectName: "locationYes"
                anchors.horizontalCenter: parent.horizontalCenter
                effect: root.interview.locationYes
                text: Tr.t("Evet, konumumu kullan", "Yes, use my location")
                enabled: !root.interview.locked
            }
            TimedChoiceButton {
                objectName: "locationNo"
                anchors.horizontalCenter: parent.horizontalCenter
                effect: root.interview.locationNo
                text: Tr.t("Şimdi değil", "Not now")
                enabled: !root.interview.locked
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

    // Is the chosen city the one? Over the page and its buttons, until it is answered.
    Item {
        anchors.fill: parent
        visible: root.interview.cityPopUpShown || root.interview.timePopUpShown
        InputShield { anchors.fill: parent }
        Rectangle { anchors.fill: parent; color: Theme.faded(Theme.night, 0.6) }
    }
    Card {
        objectName: "cityPopUp"
        visible: root.interview.cityPopUpShown
        x: Theme.margin
        y: 560
        width: parent.width - 2 * Theme.margin
        height: cityQuestion.height + 2 * Theme.margin

        Column {
            id: cityQuestion
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Title {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.interview.answer
            }
            Caption {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Tr.t("Doğduğun şehir burası mı?", "Is this the city you were born in?")
            }
            GoldButton {
                objectName: "cityYes"
                width: parent.width
                text: Tr.t("Evet, burada doğdum", "Yes, I was born here")
                onClicked: root.interview.ConfirmPopUpButton()
            }
            OutlineButton {
                objectName: "cityNear"
                width: parent.width
                text: Tr.t("Yakınında bir yerde doğdum", "I was born somewhere near it")
                onClicked: root.interview.SehirBuMuButtonEvent("sehir-yakin")
            }
            PillButton {
                objectName: "cityOther"
                anchors.horizontalCenter: parent.horizontalCenter
                textColor: Theme.muted
                text: Tr.t("Başka bir şehir yazayım", "Let me write another city")
                onClicked: root.interview.ClosePopUpMenu()
            }
        }
    }
    // The birth-time selector: the chart's time a minute at a time, and OK looks the signs up again.
    Card {
        objectName: "timePopUp"
        visible: root.interview.timePopUpShown
        x: Theme.margin
        y: 440
        width: parent.width - 2 * Theme.margin
        height: timeSelecter.height + 2 * Theme.margin

        Column {
            id: timeSelecter
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Caption {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Tr.t("Haritan bu saate göre çizilir.", "Your chart is drawn for this time.")
            }
            TimeSelecterView {
                anchors.horizontalCenter: parent.horizontalCenter
                selecter: root.interview.timeSelecter
            }
            GoldButton {
                objectName: "timeOk"
                width: parent.width
                text: Tr.t("Tamam", "OK")
                onClicked: root.interview.ButtonTimerSelecterOk()
            }
            PillButton {
                objectName: "timeClose"
                anchors.horizontalCenter: parent.horizontalCenter
                textColor: Theme.muted
                text: Tr.t("Vazgeç", "Never mind")
                onClicked: root.interview.ClosePopUpMenu()
            }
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
