// The program's look: style, colours, font, icons and the Portuguese texts of Qt's own dialogs.
#pragma once

#include <QColor>
#include <QIcon>

namespace velvora::ui {

// Dresses the running QApplication. Calling it again does nothing.
void AplicaTema();

// Qt's own dialogs (the file dialogs' dates among them) write dates as the system's locale does, which Qt reads from
// the environment once, when the QApplication is made: so this runs before, and makes that locale's dates Brazil's.
// The other categories stay as they are, numbers among them, which the C library would otherwise write with commas.
void PreparaDatasDoBrasil();

// The icons that many windows share. Any other name of the Breeze theme serves as well.
namespace icone {
inline constexpr auto Nenhum = "";
inline constexpr auto Incluir = "list-add";
inline constexpr auto Alterar = "document-edit";
inline constexpr auto Excluir = "edit-delete";
inline constexpr auto Confirmar = "dialog-ok-apply";
inline constexpr auto Cancelar = "dialog-cancel";
inline constexpr auto Pesquisar = "edit-find";
inline constexpr auto Imprimir = "document-print";
inline constexpr auto Fechar = "window-close";
inline constexpr auto Abrir = "document-open";
inline constexpr auto Salvar = "document-save";
inline constexpr auto Importar = "document-import";
inline constexpr auto Exportar = "document-export";
inline constexpr auto Enviar = "mail-send";
inline constexpr auto Atualizar = "view-refresh";
inline constexpr auto Desfazer = "edit-undo";
inline constexpr auto Executar = "system-run";
inline constexpr auto Configurar = "configure";
inline constexpr auto Calendario = "view-calendar-day";
inline constexpr auto Dinheiro = "view-financial-account-cash";
inline constexpr auto Cadeado = "object-locked";
inline constexpr auto Menu = "application-menu";
} // namespace icone

namespace cor {
inline constexpr QColor Marca{0x17, 0x4a, 0x7c};
inline constexpr QColor Destaque{0x2a, 0x76, 0xc6};
inline constexpr QColor TituloOrdenado{119, 187, 255};
} // namespace cor

QIcon Icone(const QString& nome);
/// A one-colour icon, drawn large in the program's colour.
QIcon IconeDeDestaque(const QString& nome, int lado);
QIcon IconeDoPrograma();

// The picture of the splash, login and about windows: the program's mark and name.
QPixmap Estampa(QSize tamanho);

} // namespace velvora::ui
