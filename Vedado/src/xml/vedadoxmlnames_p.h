/*
 * Pairs Qt and data source values with the words that stand for them in a document, and holds the
 * default root tag. The attribute readers look up a value by its word and the attribute writers
 * look up a word by its value, both with a fallback for what a table lacks. One shared table keeps
 * the two directions in step. Once a word is changed here, stored documents that use the old one
 * get the reader's fallback instead.
 */
#pragma once

#include "nametable_p.h"
#include "vedadodatasource.h"

#include <QFont>

/// The words of definition documents that the readers and the writers share.
namespace VedadoXMLNames {

inline constexpr char rootTag[] = "Vedado";

// Three words read as no pen. Qt::CustomDashLine has no entry, so writePen() falls back to "solid"
// for it.
inline constexpr NameTable<Qt::PenStyle> penStyles = {
    {Qt::NoPen, "nopen"},   {Qt::NoPen, "no"},    {Qt::NoPen, "none"},          {Qt::SolidLine, "solid"},
    {Qt::DashLine, "dash"}, {Qt::DotLine, "dot"}, {Qt::DashDotLine, "dashdot"}, {Qt::DashDotDotLine, "dashdotdot"}};

// Gradient and texture styles have no entry: writeBrush() falls back to "solid" for them, while
// readBrush() takes an unknown word as no brush.
inline constexpr NameTable<Qt::BrushStyle> brushStyles = {
    {Qt::NoBrush, "no"},           {Qt::SolidPattern, "solid"},   {Qt::Dense1Pattern, "dense1"},
    {Qt::Dense2Pattern, "dense2"}, {Qt::Dense3Pattern, "dense3"}, {Qt::Dense4Pattern, "dense4"},
    {Qt::Dense5Pattern, "dense5"}, {Qt::Dense6Pattern, "dense6"}, {Qt::Dense7Pattern, "dense7"},
    {Qt::HorPattern, "hor"},       {Qt::VerPattern, "ver"},       {Qt::CrossPattern, "cross"},
    {Qt::BDiagPattern, "bdiag"},   {Qt::FDiagPattern, "fdiag"},   {Qt::DiagCrossPattern, "diagcross"}};

// Keyed by int, since QFont::weight() gives a number that may lie between the named weights.
inline constexpr NameTable<int> fontWeights = {{QFont::Light, "light"},
                                               {QFont::Normal, "normal"},
                                               {QFont::DemiBold, "demibold"},
                                               {QFont::Bold, "bold"},
                                               {QFont::Black, "black"}};

// Some words differ from their enumerators, such as "txt" for Text and "list" for StringList.
inline constexpr NameTable<VedadoDataSource::DataSourceType> dataSourceTypes = {
    {VedadoDataSource::Sql, "sql"},         {VedadoDataSource::Text, "txt"},
    {VedadoDataSource::Xml, "xml"},         {VedadoDataSource::StringList, "list"},
    {VedadoDataSource::ItemModel, "model"}, {VedadoDataSource::Custom, "custom"}};

inline constexpr NameTable<VedadoDataSource::OpenRoles> openRoles = {{VedadoDataSource::Begin, "begin"},
                                                                     {VedadoDataSource::Child, "child"},
                                                                     {VedadoDataSource::Group, "group"},
                                                                     {VedadoDataSource::Sub, "sub"}};

inline constexpr NameTable<VedadoDataSource::LocationType> locationTypes = {{VedadoDataSource::Static, "static"},
                                                                            {VedadoDataSource::File, "file"},
                                                                            {VedadoDataSource::Http, "http"},
                                                                            {VedadoDataSource::Ftp, "ftp"},
                                                                            {VedadoDataSource::Parameter, "parameter"}};

} // namespace VedadoXMLNames
