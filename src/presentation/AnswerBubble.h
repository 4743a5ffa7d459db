// One answer the user can tap: its text, prices, remaining uses, picture and place in the stack or the photo
// grid. The tap runs the answer's special function and hands the answer to the chat engine.
#pragma once

#include "model/OnlineSohbetData.h"
#include "model/PreferencesObject.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class AnswerFunctions;
class ChatStage;
class ChatVariables;
class PhotoManager;

class AnswerBubble : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString shownText READ shownText NOTIFY changed)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY changed)
    Q_PROPERTY(double bubbleWidth READ bubbleWidth NOTIFY changed)
    Q_PROPERTY(double bubbleHeight READ bubbleHeight NOTIFY changed)
    Q_PROPERTY(bool isTile READ isTile CONSTANT)
    Q_PROPERTY(bool isChangeTopic READ isChangeTopic CONSTANT)
    Q_PROPERTY(QUrl picture READ picture NOTIFY changed)
    Q_PROPERTY(double pictureHeight READ pictureHeight NOTIFY changed)
    // The picture above the text (false: below it).
    Q_PROPERTY(bool pictureFirst READ pictureFirst CONSTANT)
    Q_PROPERTY(double textDrop READ textDrop CONSTANT)
    Q_PROPERTY(QString goldBadge READ goldBadge NOTIFY changed)
    Q_PROPERTY(QString diamondBadge READ diamondBadge NOTIFY changed)
    Q_PROPERTY(QString usesBadge READ usesBadge NOTIFY changed)
    Q_PROPERTY(QString background READ background CONSTANT)
    Q_PROPERTY(QString frameColour READ frameColour CONSTANT)
    Q_PROPERTY(bool invisible READ invisible NOTIFY changed)
    Q_PROPERTY(bool tappable READ tappable NOTIFY changed)
    Q_PROPERTY(double left READ left CONSTANT)
    Q_PROPERTY(int row READ row CONSTANT)
    Q_PROPERTY(int bubbleType READ bubbleType CONSTANT)

public:
    static constexpr const char* kChangeTopicFallback = "Baska bir konudan konusabilir miyiz?";
    // The frame round an answer and the gap after it, as the chat engine lays the answers out.
    static constexpr double kFrameBlank = 10;
    static constexpr double kSpaceBetween = 10;
    // `bubbleType` is 1..n for the answers, n + 1 for the change-topic bubble; `slot` is its 1-based place in
    // the photo grid of `tiles`.
    AnswerBubble(ChatStage& stage, const ChatVariables& templates, PhotoManager& photos,
                 const PreferencesObject& preferences, AnswerFunctions& functions, SharedChat sohbet,
                 int bubbleType, int tiles, bool takipSohbeti, QObject* parent = nullptr);

    void SetTextObjects();
    void SetFirstSizes();
    // After a picture was put into the tile from outside (a photo picked or taken).
    void ReCalculateContentImageSize();
    void setPicture(const QUrl& picture, QSizeF size);
    // Runs the answer's special function; true when the tap goes on to the chat engine.
    bool OzelFonksiyonlar();
    Q_INVOKABLE void tap();
    // What a tap does, at once.
    void tapped();
    // Every tap handler is removed, as by the face reading from the profile photo.
    void disableTap();
    void setTappable(bool tappable);
    // Its 1-based place among the offered answers, which lays out the photo grid; the answer's number
    // until it is given.
    void setPosition(int position) { m_position = position; }

    const OnlineCevapSohbetData* answer() const;
    int bubbleType() const { return m_bubbleType; }
    int textVariation() const { return m_textVariation; }
    QString currentImagePath() const { return m_currentImagePath; }
    void setCurrentImagePath(const QString& path) { m_currentImagePath = path; }
    bool isPhotoPicked() const { return m_isPhotoPicked; }
    void setPhotoPicked(bool picked) { m_isPhotoPicked = picked; }

    QString shownText() const { return m_text; }
    int fontSize() const { return m_fontSize; }
    double bubbleWidth() const { return m_size.width(); }
    double bubbleHeight() const { return m_size.height(); }
    bool isTile() const { return m_photoMode; }
    bool isChangeTopic() const;
    QUrl picture() const { return m_picture; }
    double pictureHeight() const { return m_pictureHeight; }
    bool pictureFirst() const;
    double textDrop() const;
    QString goldBadge() const { return m_goldBadge; }
    QString diamondBadge() const { return m_diamondBadge; }
    QString usesBadge() const { return m_usesBadge; }
    QString background() const;
    QString frameColour() const;
    bool invisible() const;
    bool tappable() const { return m_tappable; }
    double left() const;
    int row() const;

    // The change-topic texts of the interface language, for the reply bubble too.
    static const std::vector<QString>& changeTopicTexts(const PreferencesObject& preferences, bool turkish);

signals:
    void changed();

private:
    void SetAltintElmasText();
    void SetContentImageSprite();
    // The quota entry and today's uses of the answer's mode; false when the mode has no quota.
    bool quotaOf(int& quota, int& uses, QString& quotaMode) const;
    QString answerMode() const;

    ChatStage& m_stage;
    const ChatVariables& m_templates;
    PhotoManager& m_photos;
    const PreferencesObject& m_preferences;
    AnswerFunctions& m_functions;
    SharedChat m_sohbet;
    int m_bubbleType;
    int m_tiles;
    int m_position;
    bool m_takipSohbeti;
    bool m_photoMode;
    int m_textVariation = 0;
    QString m_text;
    int m_fontSize = 17;
    QSizeF m_size;
    QUrl m_picture;
    QSizeF m_pictureSize;
    double m_pictureHeight = 0;
    QString m_goldBadge;
    QString m_diamondBadge;
    QString m_usesBadge;
    QString m_currentImagePath;
    bool m_isPhotoPicked = false;
    bool m_tappable = true;
};

// The photo grid: a chat that is not a follow-up, whose answers lie side by side and one of them has a
// picture.
bool IsPhotoMode(const OnlineSohbetData& chat, bool takipSohbeti);

} // namespace lurova
