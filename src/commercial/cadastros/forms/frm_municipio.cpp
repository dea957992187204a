#include "commercial/cadastros/forms/frm_municipio.h"

#include "base/texto.h"
#include "commercial/cadastros/dm_clientes.h"
#include "commercial/dm_vidu_dad.h"
#include "shell/contexto.h"

namespace velvora {

TFrmMunicipio::TFrmMunicipio(Contexto& ctx, const QString& uf, const QString& cidade)
    : TFrmPadrao(ctx.prompts, "Localizar Código do Município"), municipios_(ctx.db, "cod_mun_ibge")
{
    Corpo().Lista("UF", uf_, ui::OpcoesDeUf());
    if (!uf.isEmpty())
        uf_->Define(uf);
    Corpo().Campo("Cidade", cidade_).Maiusculas().Limite(50).AoSair([this] { Localiza(); });
    cidade_->Define(cidade.toUpper());

    lista_ = &Corpo().Grade(municipios_, {{"Cod.UF", "COD_UF"},
                                          {"Cod.Munic.", "COD_MUNICIPIO"},
                                          {"Nome UF", "UF"},
                                          {"Município", "MUNICIPIO"},
                                          {"UF", "UF_SIGLA"}});
    lista_->AoEscolher([this] {
        const Row municipio = municipios_.Current();
        sCodCidade = CodigoDoMunicipio(municipio);
        sNomeCidade = municipio["MUNICIPIO"].Text();
        sUF = municipio["UF_SIGLA"].Text();
        Close();
    });
    Tamanho(640, 440);
}

void TFrmMunicipio::FormShow()
{
    if (cidade_->Texto().trimmed().isEmpty() || uf_->Valor().IsBlank()) {
        municipios_.OpenEmpty();
        return uf_->Foca();
    }
    Localiza();
}

void TFrmMunicipio::Localiza()
{
    // The table's names carry no accents.
    municipios_.Open(
        "select * from cod_mun_ibge where uf_sigla = :uf and municipio containing :nome order by municipio",
        {{"uf", uf_->Valor()}, {"nome", TirarAcentos(cidade_->Texto().trimmed())}});
    lista_->Foca();
}

QString CodigoDoMunicipio(const Row& municipio)
{
    return municipio["COD_UF"].Text() + municipio["COD_MUNICIPIO"].Text();
}

void ConfereCodigoDaCidade(TDmViduDad& dados, ui::Controle& codigo, ui::Controle& uf, ui::Controle& cidade)
{
    if (!codigo.Valor().IsBlank()) {
        if (!dados.clientes->Dados_CodCidade(codigo.Valor().Text(), true))
            throw Recusa("O código da cidade informado é inválido. Verifique!!!");
        return;
    }
    TFrmMunicipio pesquisa(dados.ctx, uf.Valor().Text(), cidade.Valor().Text());
    pesquisa.ShowModal();
    if (!pesquisa.sCodCidade.isEmpty()) {
        codigo.Define(pesquisa.sCodCidade);
        cidade.Define(pesquisa.sNomeCidade);
        uf.Define(pesquisa.sUF);
    }
    codigo.Foca();
}

} // namespace velvora
