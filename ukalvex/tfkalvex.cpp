/*
 * Hands the parent to QMainWindow, so a non-null parent deletes the window.
 */
#include "tfkalvex.h"

#include <QDialog>

TFkalvex::TFkalvex(QWidget *parent) : QMainWindow(parent) {}

void TFkalvex::setaboutbox(QDialog *) {}
