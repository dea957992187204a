/*
 * Names a table section from model, state and environment, and finds a service's address there or
 * in the section that it defers to.
 */
#include "dfe/tabela_de_servicos.h"

#include "dfe/erro.h"
#include "dfe/versao.h"

namespace velvora::dfe {
namespace {

EnderecoDeServico ProcurarNaSecao(const Ini& tabela, const QString& secao, const ConsultaDeServico& consulta)
{
    const NomeComVersao chave = MaiorVersaoAte(consulta.VersaoBase, tabela.Chaves(secao), consulta.NomeServico + '_');
    // Without a versioned key that fits, the bare service name is the key read.
    return {tabela.Ler(secao, chave.Nome.isEmpty() ? consulta.NomeServico : chave.Nome).trimmed(), chave.Versao};
}

} // namespace

QString SecaoPorEstado(const QString& modelo, const QString& uf, TdfeTipoAmbiente ambiente)
{
    if (modelo.isEmpty())
        throw EVEVaDFeErro("ModeloDFe não pode ser vazio");
    if (uf.isEmpty())
        throw EVEVaDFeErro("UF não pode ser vazia");
    // Any environment other than taProducao gets "_H", so "NFe" and "SP" give "NFe_SP_H".
    return modelo + '_' + uf + (ambiente == taProducao ? "_P" : "_H");
}

EnderecoDeServico ProcurarServico(const Ini& tabela, const QString& nomeDaTabela, const ConsultaDeServico& consulta)
{
    const QString& secao = consulta.Secao;
    if (!tabela.TemSecao(secao))
        throw EVEVaDFeErro(QString("Sessão \"%1\", não encontrada no arquivo \"%2\"").arg(secao, nomeDaTabela));

    const EnderecoDeServico proprio = ProcurarNaSecao(tabela, secao, consulta);
    const QString outra = tabela.Ler(secao, "Usar").trimmed();
    // URL and version come from the same section, never mixed. The other section's own "Usar" is
    // not read, so two sections naming each other cannot loop.
    return proprio.URL.isEmpty() && !outra.isEmpty() ? ProcurarNaSecao(tabela, outra, consulta) : proprio;
}

} // namespace velvora::dfe
