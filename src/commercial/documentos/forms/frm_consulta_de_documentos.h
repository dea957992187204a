// The search of orders or of purchases: by id or number, or in a period by contact, name or seller.
#pragma once

#include "ui/campos_de_periodo.h"
#include "ui/frm_padrao.h"

namespace velvora {

struct Contexto;

class TFrmConsultaDeDocumentos : public ui::TFrmPadrao {
protected:
    enum class Busca { Id, Numero, CodigoNoPeriodo, NomeNoPeriodo };

    struct TipoDeConsulta {
        QString legenda;
        Busca busca;
        QString coluna;
    };

    struct Descricao {
        QString titulo;
        QString select; // up to the table's name
        QString colunaDaData;
        QString colunaDaOutraData; // searched when its box is ticked
        QString legendaDaOutraData;
        std::vector<TipoDeConsulta> tipos;
        ui::Colunas colunas;
    };

    // The chosen row's id goes to `resultado`.
    TFrmConsultaDeDocumentos(Contexto& ctx, Descricao descricao, int& resultado);

    void FormShow() override;
    Busca BuscaEscolhida() const { return TipoEscolhido().busca; }

    Contexto& ctx_;
    ui::CamposDePeriodo periodo_;
    ui::Controle* texto_ = nullptr;

private:
    const TipoDeConsulta& TipoEscolhido() const;
    Sql Consulta() const;
    void Localiza();

    Descricao descricao_;
    int& resultado_;
    ClientDataSet CdsConsulta;
    ui::Controle* outraData_ = nullptr;
    ui::Controle* tipo_ = nullptr;
    ui::Controle* confirmados_ = nullptr;
    ui::Grade* grade_ = nullptr;
};

} // namespace velvora
