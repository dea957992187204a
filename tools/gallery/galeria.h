// The gallery photographs every window and prints every report. It opens each menu entry by itself; a file in
// cenas/ adds an area's sample rows, and scenes for what lies deeper:
//
//     const Amostra bancos{[](Connection& db) { db.Insert("bancos", {{"NOME_BANCO", "BANCO DO BRASIL"}}); }};
//
//     const Cena perfis{"perfis", [](Estudio& estudio) {
//         estudio.operador.Menu("Cadastro de Usuarios");
//         estudio.operador.Clica("Cadastro de Perfil");
//         estudio.Foto();
//     }};
#pragma once

#include "support/app/programa.h"

namespace velvora::galeria {

/// A program of the scene's own, at the main window with the sample data. Whatever it prints is saved as PDF.
class Estudio : public test::ProgramaDeTeste {
public:
    explicit Estudio(QString prefixo) : prefixo_(std::move(prefixo)) {}

    /// Saves the window on top, once for each of its pages. Throws for an error message, and for a window that
    /// a screen of 1366 by 768 cannot hold.
    void Foto(const QString& detalhe = {});
    /// For a window that takes no input and so is never on top.
    void Foto(QWidget& janela) const;
    void SalvaRelatorios() const;

private:
    void FotografaAbas(QWidget& conteudo, const QString& nome);

    QString prefixo_;
};

struct Cena {
    Cena(const QString& nome, std::function<void(Estudio&)> roteiro);
};

/// Rows for every scene, added after those of support/app/amostra.h. Samples must not lean on one another.
struct Amostra {
    Amostra(std::function<void(Connection&)> insere);
};

} // namespace velvora::galeria
