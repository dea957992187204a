/*
 * Asks web services for addresses and leaves the one the user picks in `escolhido`, for whoever
 * opened the window. Pesquisa empties the result list, gets the matches from ConsultaServico and
 * appends them one by one. ConsultaServico uses one service for a postal code and another for a
 * street name. Choosing a row copies it through EnderecoDe and closes the window.
 */
#include "commercial/cadastros/forms/frm_busca_end.h"

#include "base/erro.h"
#include "shell/contexto.h"
#include "ui/form_mensagem.h"

namespace velvora {

namespace {

// The order must match the radio's captions, whose position is the stored value.
enum class Opcao { PorCep, PorLogradouro };

constexpr int registrosUsuais = 20;

} // namespace

TFrmBuscaEnd::TFrmBuscaEnd(Contexto& ctx)
    : TFrmPadrao(ctx.prompts, "Pesquisa de Endereço"), ctx_(ctx),
      resultado_(FieldList{{"CEP", FieldType::Text, 10},
                           {"ENDERECO", FieldType::Text, 50},
                           {"CIDADE", FieldType::Text, 30},
                           {"BAIRRO", FieldType::Text, 30},
                           {"UF", FieldType::Text, 2}})
{
    Corpo().Radio(" Opção ", opcao_, ui::PorIndice({"0 - Por Cep", "1 - Por Logradouro"}));
    // One box serves for both the postal code and the street, so its caption follows the option.
    // `texto_` is still null here and is set by the next statement; the handler needs it only when
    // it runs.
    Corpo().AoMudar([this] { texto_->DefineLegenda(PorCep() ? "CEP" : "Logradouro"); });
    Corpo().Campo("CEP", texto_).AoSair([this] {
        // Leaving the box searches by itself only for a postal code, and only if the text differs
        // from the last one searched, so passing through the box again sends no second query. A
        // street waits for F2, as its UF is typed afterwards.
        if (PorCep() && !texto_->Texto().isEmpty() && texto_->Texto() != textoPesquisado_)
            Pesquisa();
    });
    Corpo().Campo("UF", uf_).Maiusculas().Limite(2).Largura(3);
    Corpo().Inteiro(" Registros ", registros_).Inicial(registrosUsuais);

    const ui::Colunas colunas{
        {"CEP", "CEP"}, {"Endereço", "ENDERECO"}, {"Cidade", "CIDADE"}, {"Bairro", "BAIRRO"}, {"UF", "UF"}};
    lista_ = &Corpo().Grupo(" Resultado da Busca ").Grade(resultado_, colunas).AoEscolher([this] {
        escolhido = EnderecoDe(resultado_.Current());
        Close();
    });

    BotoesConfirmaCancela(
        NovaAcao("F2 - Pesquisar", ui::icone::Pesquisar, [this] { Pesquisa(); }).Tecla(Qt::Key_F2).SemValidar(),
        AcaoDeFechar("F10 - Encerrar").Tecla(Qt::Key_F10));
    Tamanho(760, 440);
}

void TFrmBuscaEnd::FormShow()
{
    texto_->Foca();
}

bool TFrmBuscaEnd::PorCep() const
{
    return opcao_->Valor().As<Opcao>() == Opcao::PorCep;
}

void TFrmBuscaEnd::Pesquisa()
{
    // Noted before the query, so a code that failed is not sent again just by leaving the box. F2
    // does repeat it.
    textoPesquisado_ = texto_->Texto();
    // The old rows go before the UF is checked, so a refused search leaves an empty list.
    resultado_.OpenEmpty();
    if (!PorCep() && uf_->Valor().IsBlank())
        throw Recusa("É necessário informar a UF!!!");

    for (const EnderecoPostal& endereco : ConsultaServico()) {
        resultado_.Append({{"CEP", endereco.cep},
                           {"ENDERECO", endereco.logradouro},
                           {"CIDADE", endereco.cidade},
                           {"BAIRRO", endereco.bairro},
                           {"UF", endereco.uf}});
        resultado_.Post();
    }
    if (!PorCep() && resultado_.IsEmpty())
        throw Recusa("Não foram encontrado dados com as informações passadas!!!");
    // Appending leaves the last address current; the list should start on the first.
    resultado_.First();
    lista_->Foca();
}

std::vector<EnderecoPostal> TFrmBuscaEnd::ConsultaServico() const
{
    ui::TFormMensagem espera("Aguarde... Consultando o endereço!");
    espera.mostrar();
    const ServicosWeb servicos(ctx_.instalacao);
    if (!PorCep())
        return LeEnderecos(
            ICEP(servicos).LogradourosPorNome(texto_->Texto(), uf_->Texto(), registros_->Valor().Text()));

    const EnderecoPostal endereco = cepwsdlPortType(servicos).ConsultarCEP(sUsuario, sSenha, texto_->Texto());
    // An answer without a street counts as not found, even if it names a city.
    if (endereco.logradouro.isEmpty())
        return {};
    return {endereco};
}

EnderecoPostal EnderecoDe(const Row& linha)
{
    // The values are matched by position: the district comes before the city here, while the
    // result dataset declares CIDADE before BAIRRO.
    return {linha["CEP"].Text(), linha["ENDERECO"].Text(), linha["BAIRRO"].Text(), linha["CIDADE"].Text(),
            linha["UF"].Text()};
}

} // namespace velvora
