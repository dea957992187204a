// Finds an address on the web, by its postal code or by the street's name.
#pragma once

#include "commercial/cadastros/consultas/enderecos.h"
#include "ui/frm_padrao.h"

namespace velvora {

struct Contexto;

class TFrmBuscaEnd : public ui::TFrmPadrao {
public:
    explicit TFrmBuscaEnd(Contexto& ctx);

    /// For a postal-code service that asks for them.
    QString sUsuario;
    QString sSenha;

    /// Empty when nothing was chosen.
    EnderecoPostal escolhido;

private:
    void FormShow() override;
    bool PorCep() const;
    void Pesquisa();
    std::vector<EnderecoPostal> ConsultaServico() const;

    Contexto& ctx_;
    ClientDataSet resultado_;
    QString textoPesquisado_;
    ui::Controle* opcao_ = nullptr;
    ui::Controle* texto_ = nullptr;
    ui::Controle* uf_ = nullptr;
    ui::Controle* registros_ = nullptr;
    ui::Grade* lista_ = nullptr;
};

/// From a row with the columns CEP, ENDERECO, BAIRRO, CIDADE and UF.
EnderecoPostal EnderecoDe(const Row& linha);

} // namespace velvora
