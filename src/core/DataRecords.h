#pragma once

#include "core/RecordBuffer.h"

#include <QString>

// The records of the three data files: a plain structure each, with its
// fixed-width encoder and decoder, and the checks that tell a sound record
// from a damaged one. Only QtCore: the fuzzers build this alone.
namespace core {

inline constexpr int ButtRecordLength = 1432;
inline constexpr int BoxxRecordLength = 588;
inline constexpr int SettingRecordLength = 176;
inline constexpr int SettingRecordCount = 11;

// Indices of every family run from 1 to this; element 0 is the template.
inline constexpr int MaxFamilyIndex = 32766;

// One button, or one page marker, of the buttons file. Texts come back with
// their padding removed on the right; readers trim further where they must.
struct ButtRecord {
    int index = 0;
    QString nickname;
    QString text;
    QString kind;
    int cls = 0;
    // Twips from the top of its place (from the left in a Button Strip); any
    // whole number a page can hold comes back exactly.
    double position = 0;
    QString pageName;
    QString containerCode;
    int containerIndex = 0;
};

ButtRecord DecodeButtRecord(const RecordBuffer& record);
// The index alone, without decoding the texts: counting a file's records
// needs no more.
qint16 ButtRecordIndex(const RecordBuffer& record);
RecordBuffer EncodeButtRecord(const ButtRecord& record);
// The same, into a record of zeros that another owns (a writer's).
void EncodeButtRecord(const ButtRecord& record, RecordFields fields);

// The ten saved class codes.
bool ValidButtType(int cls);
// "AS", "AA" or "BS", or a page index above 0.
bool ValidButtonLocation(int containerIndex, const QString& containerCode);
// Why a record of the buttons file cannot be a button at all (index, class,
// place out of range); empty for a sound record. A zero index is the end of
// the file, not damage.
QString ButtRecordDamage(const ButtRecord& record);

// One box of the boxes file.

// How a folder box's folder part (folder-history strip, folder list and
// filter) was left.
enum class FolderPartState { Collapsed, ListHidden, Open };

// The folder part as left: its state and, for an open part whose splitter
// holds the folder list short of its rows, the list's height in whole
// twips; 0 when the list's rows lay it out.
struct FolderPartLeft {
    FolderPartState state = FolderPartState::Collapsed;
    float listHeight = 0;
    bool operator==(const FolderPartLeft&) const = default;
};

// Old top and old height are whole numbers of twips. The state of the
// folder part travels in the fraction of the width, which is whole pixels
// (collapsed: none, list hidden: 1/8, open: 1/4) and which a reader that
// snaps the width to pixels does not see; files of earlier builds carry it
// on the old height, and are read so too. A record without a fraction
// reads as collapsed. The folder list's height held by the splitter rides
// in the last four bytes of the filter field, behind a zero byte that ends
// the filter, when the filter leaves room for them.
struct BoxxRecord {
    int index = 0;
    QString root;
    float left = 0, top = 0, width = 0, height = 0;
    float oldTop = 0, oldHeight = 0;
    int page = 0;
    QString filter;
    FolderPartState folderPart = FolderPartState::Collapsed;
    float folderListHeight = 0;

    FolderPartLeft folderPartLeft() const { return {folderPart, folderListHeight}; }
};

// The largest place or size of a sound box record, in twips: any real
// screen stays far below it.
inline constexpr double BoxxGeometryLimit = 1e7;

BoxxRecord DecodeBoxxRecord(const RecordBuffer& record);
// The record without its root and filter: all that tells the end mark and a
// damaged record, without decoding the names.
BoxxRecord DecodeBoxxNumbers(const RecordBuffer& record);
RecordBuffer EncodeBoxxRecord(const BoxxRecord& record);
void EncodeBoxxRecord(const BoxxRecord& record, RecordFields fields);
// Why a record of the boxes file cannot be a box (index or page out of
// range, geometry that is not a finite size); empty for a sound record. A
// zero height is the end of the file, not damage.
QString BoxxRecordDamage(const BoxxRecord& record);

// The roots of the boxes made for a selection, which no file keeps.
bool IsTransientBoxxRoot(const QString& root);

// One positional entry of the settings file.
struct SettingRecord {
    QString key;
    QString value;
};

SettingRecord DecodeSettingRecord(const RecordBuffer& record);
RecordBuffer EncodeSettingRecord(const SettingRecord& record);
void EncodeSettingRecord(const SettingRecord& record, RecordFields fields);

} // namespace core
