// How the labels of a photo reading become the chat mode that reads it: the coffee cup by the most frequent
// label, the face and the hand by the tables of their classifiers. Plain functions, so that every table can
// be read and tested at a glance.
#pragma once

#include <QString>

#include <vector>

namespace lurova {

struct PhotoEvaluation {
    // Empty for a mode word that has no evaluation.
    QString mode;
    // A person was found: the face attributes are asked for.
    bool person = false;
    // The photo is shown as the one being examined.
    bool showsPhoto = false;
};

// One label with its number of occurrences, in order of first appearance.
struct ClassifierPhotoLabel {
    QString labelName;
    int count = 0;
};

std::vector<ClassifierPhotoLabel> countLabels(const std::vector<QString>& labels);
// The label with the highest count; the earliest wins a tie. {"", 0} for none.
ClassifierPhotoLabel winnerOf(const std::vector<ClassifierPhotoLabel>& counted);

// `word` is the reading's mode word: "kahve", "yuz" or "el".
PhotoEvaluation evaluatePhotoLabels(const QString& word, const std::vector<QString>& labels);

// The face attributes asked of a person's photo, in the order they are sent, with the chat variable that
// keeps each answer.
struct FaceAttribute {
    const char* attribute;
    const char* variable;
};
const std::vector<FaceAttribute>& faceAttributes();

// The hand-back of a reading that got no label in time, by mode word.
QString noInternetMode(const QString& word);

} // namespace lurova
