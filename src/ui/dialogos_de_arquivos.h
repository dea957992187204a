// Qt's file dialogs in Brazilian Portuguese. Qt's catalogue leaves a folder's kind as "Folder" and writes sizes in
// binary units with a point ("25.63 KiB"); here the details read "Pasta" and "25,63 KB", and their size, kind and
// date are shown whole while the name takes the rest.
#pragma once

namespace velvora::ui {

// Dresses each file dialog of the application as it is first shown: ours, the print preview's, and those that Qt
// opens for itself, such as the print dialog's choice of a file. Calling it again does nothing.
void TraduzDialogosDeArquivos();

} // namespace velvora::ui
