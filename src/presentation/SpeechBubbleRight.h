// The user's reply bubble: the tapped answer's text again, on the right, with the answer's picture.
#pragma once

#include "model/OnlineSohbetData.h"

#include <QObject>
#include <QSizeF>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class ChatStage;
class ChatVariables;
class PhotoManager;
class PreferencesObject;

// The properties share one signal, since a single size() can alter the font, the width, the height
// and the picture's height together.
class SpeechBubbleRight : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString shownText READ shownText NOTIFY changed)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY changed)
    Q_PROPERTY(double bubbleWidth READ bubbleWidth NOTIFY changed)
    Q_PROPERTY(double bubbleHeight READ bubbleHeight NOTIFY changed)
    Q_PROPERTY(QUrl picture READ picture NOTIFY changed)
    Q_PROPERTY(double pictureHeight READ pictureHeight NOTIFY changed)
    Q_PROPERTY(bool pictureFirst READ pictureFirst NOTIFY changed)

public:
    // `answerBubbleType` is the answer's number (n + 1 the change-topic bubble), `variation` its text.
    SpeechBubbleRight(const ChatVariables& templates, PhotoManager& photos,
                      const PreferencesObject& preferences, bool turkish, SharedChat sohbet,
                      int answerBubbleType, int variation, bool takipSohbetiAktif, QObject* parent = nullptr);

    // Still holds its markup tags; size() strips them only from the copy that it measures.
    QString shownText() const { return m_text; }
    int fontSize() const { return m_fontSize; }
    double bubbleWidth() const { return m_size.width(); }
    double bubbleHeight() const { return m_size.height(); }
    QUrl picture() const { return m_picture; }
    double pictureHeight() const { return m_pictureHeight; }
    bool pictureFirst() const { return m_pictureFirst; }
    bool forceToMultipleLines() const { return m_forceToMultipleLines; }

signals:
    void changed();

private:
    // Needs m_text and m_forceToMultipleLines set first. Runs at the end of the constructor and
    // again when a picture is delivered, and emits changed each time.
    void size();

    QString m_text;
    // Only a starting value: size() replaces it before the constructor returns.
    int m_fontSize = 17;
    QSizeF m_size;
    QUrl m_picture;
    // The natural size, from which size() derives m_pictureHeight. It is set together with
    // m_picture, and an empty m_picture means a bubble of text only.
    QSizeF m_pictureSize;
    double m_pictureHeight = 0;
    bool m_pictureFirst = false;
    bool m_forceToMultipleLines = false;
};

} // namespace lurova
