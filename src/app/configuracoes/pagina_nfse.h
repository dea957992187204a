// The tab "NFSe". Its settings live in a file, which only its own button writes.
#pragma once

#include "app/configuracoes/pagina_de_configuracao.h"
#include "store/ajustes_nfse.h"
#include "ui/espelho.h"

namespace velvora {

class PaginaNFSe : public PaginaDeConfiguracao {
public:
    explicit PaginaNFSe(Contexto& ctx) : ctx_(ctx) {}

    void Descreve(ui::Painel& paginas) override;
    void Carrega() override;

private:
    void DescreveEmitente(ui::Painel& pagina);
    void DescreveGeral(ui::Painel& pagina);
    void DescreveWebService(ui::Painel& pagina);
    void DescreveEmail(ui::Painel& pagina);
    void AoEscolherCidade();
    void AoPedirCertificado();
    void Salva();

    Contexto& ctx_;
    AjustesNFSe ajustes_;
    ui::Espelho espelho_;
    ui::Controle* cidades_ = nullptr;
    ui::Controle* uf_ = nullptr;
    ui::Controle* codigoDaCidade_ = nullptr;
    ui::Controle* numeroDeSerie_ = nullptr;
};

} // namespace velvora
