// The option windows of the general lists, of the commissions and of the stock turnover.
#pragma once

#include "commercial/relatorios/forms/frm_de_relatorio.h"

namespace velvora {

// Each window takes the data module and the report output in its constructor and overrides Gera,
// which has to answer the report document for the choices on screen. The choices live in
// ui::Controle pointers that start null, so nothing may read them until they have been set.
class TFrmRelatorios : public TFrmDeRelatorio {
public:
    TFrmRelatorios(TDmViduDad& dados, report::Output& saida);

private:
    report::Document Gera() override;

    ui::Controle* relatorio_ = nullptr;
    ui::Controle* contatos_ = nullptr;
    ui::Controle* documentos_ = nullptr;
    ui::Controle* confirmados_ = nullptr;
};

class TFrmRelComissao : public TFrmDeRelatorio {
public:
    TFrmRelComissao(TDmViduDad& dados, report::Output& saida);

private:
    void FormShow() override;
    report::Document Gera() override;

    ui::Controle* vendedor_ = nullptr;
    ui::Controle* porItens_ = nullptr;
    ui::Controle* ordem_ = nullptr;
};

class TFrmRelGiroEstoque : public TFrmDeRelatorio {
public:
    TFrmRelGiroEstoque(TDmViduDad& dados, report::Output& saida);

private:
    enum class Filtro { Todos, Grupo, Produto };

    void FormShow() override;
    report::Document Gera() override;
    // Reads the control on each call, so it follows the current choice. It dereferences filtro_,
    // and the order of the Filtro values has to match the values that the control holds.
    bool FiltraPor(Filtro filtro) const { return filtro_->Valor().As<Filtro>() == filtro; }

    ui::Controle* filtro_ = nullptr;
    ui::Controle* ordem_ = nullptr;
    ui::Controle* grupo_ = nullptr;
    ui::Controle* produto_ = nullptr;
};

} // namespace velvora
