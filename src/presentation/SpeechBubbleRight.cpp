/*
 * Turns a tapped answer into a laid-out bubble. The constructor picks the text by answer number
 * and variation, runs it through the templates, asks for the answer's picture if it has one and
 * calls size(). When a picture is delivered, the callback stores it and calls size() again, so the
 * layout is worked out in one place from whatever the members hold.
 */
#include "presentation/SpeechBubbleRight.h"

#include "model/PreferencesObject.h"
#include "platform/Markup.h"
#include "presentation/AnswerBubble.h"
#include "presentation/BubbleLayout.h"
#include "presentation/PhotoManager.h"
#include "templates/ChatVariables.h"

namespace lurova {

SpeechBubbleRight::SpeechBubbleRight(const ChatVariables& templates, PhotoManager& photos,
                                     const PreferencesObject& preferences, bool turkish, SharedChat sohbet,
                                     int answerBubbleType, int variation, bool takipSohbetiAktif,
                                     QObject* parent)
    : QObject(parent)
{
    QString text;
    const auto& answers = sohbet->cevaplar;
    const OnlineCevapSohbetData* answer = nullptr;
    // Answers count from 1: with three of them, 1 to 3 pick answers[0] to answers[2] and 4 is the
    // change-topic bubble, which leaves `answer` null and so gets no picture. Any other number, or
    // an answer's variation out of range, leaves the text empty.
    if (answerBubbleType == int(answers.size()) + 1) {
        const auto& texts = AnswerBubble::changeTopicTexts(preferences, turkish);
        text = variation >= 0 && variation < int(texts.size()) ? texts[size_t(variation)]
                                                               : QString(AnswerBubble::kChangeTopicFallback);
    } else if (answerBubbleType >= 1 && answerBubbleType <= int(answers.size())) {
        answer = &answers[size_t(answerBubbleType - 1)];
        if (variation >= 0 && variation < int(answer->cevapVaryasyonlari.size()))
            text = answer->cevapVaryasyonlari[size_t(variation)];
    }
    m_text = templates.OrtakButonlar(text);
    m_forceToMultipleLines = ChatVariables::CheckForceMultipleLine(m_text);
    if (answer && !takipSohbetiAktif && (!answer->imageID.isEmpty() || !answer->gifID.isEmpty())) {
        m_pictureFirst = answer->fotografKonum == CevapSohbet::contentPhotoLocation::sonda;
        photos.resolvePicture(answer->gifID, answer->imageID, this,
                              [this](const QUrl& picture, QSizeF natural) {
                                  m_picture = picture;
                                  m_pictureSize = natural;
                                  size();
                              });
    }
    size();
}

void SpeechBubbleRight::size()
{
    using namespace BubbleLayout;
    const QString plain = withoutTags(m_text);
    m_fontSize = fontSizeFor(plain);
    // With a picture the width is fixed at kPictureShare of the canvas and the two heights are
    // added; m_forceToMultipleLines counts only without one.
    if (!m_picture.isEmpty()) {
        const TextBubble text = textBubble(plain, true, kPictureShare);
        m_pictureHeight = BubbleLayout::pictureHeight(m_pictureSize);
        m_size = {kPictureShare * kCanvasWidth, text.size.height() + m_pictureHeight};
    } else {
        m_size = textBubble(plain, m_forceToMultipleLines, kUserWrap).size;
    }
    emit changed();
}

} // namespace lurova
