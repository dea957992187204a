// The base of the windows that ask for a report's options and preview it. They stay open for another run.
#pragma once

#include "report/document.h"
#include "report/output.h"
#include "ui/campos_de_periodo.h"
#include "ui/frm_padrao.h"

namespace velvora {

struct Contexto;
class TDmViduDad;

class TFrmDeRelatorio : public ui::TFrmPadrao {
protected:
    TFrmDeRelatorio(TDmViduDad& dados, report::Output& saida, const QString& titulo);

    // By the options on the screen. Throws to refuse them.
    virtual report::Document Gera() = 0;

    // On a row of its own, starting as the current month.
    void DescrevePeriodo(const QString& ate = "à");
    // F2 and F10.
    void BotoesImprimirEFechar(const QString& fechar = "F10 - Encerrar");
    void BotoesConfirmarECancelar();

    TDmViduDad& dados_;
    const Contexto& ctx_;
    ui::CamposDePeriodo periodo_;

private:
    ui::Acao& AcaoDeImprimir(const QString& legenda, const QString& icone);

    report::Output& saida_;
};

} // namespace velvora
