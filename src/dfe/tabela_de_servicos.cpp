#include "dfe/tabela_de_servicos.h"

#include "dfe/erro.h"
#include "dfe/versao.h"

namespace velvora::dfe {
namespace {

EnderecoDeServico ProcurarNaSecao(const Ini& tabela, const QString& secao, const ConsultaDeServico& consulta)
{
    const NomeComVersao chave = MaiorVersaoAte(consulta.VersaoBase, tabela.Chaves(secao), consulta.NomeServico + '_');
    return {tabela.Ler(secao, chave.Nome.isEmpty() ? consulta.NomeServico : chave.Nome).trimmed(), chave.Versao};
}

} // namespace

EnderecoDeServico ProcurarServico(const Ini& tabela, const QString& nomeDaTabela, const ConsultaDeServico& consulta)
{
    if (consulta.ModeloDFe.isEmpty())
        throw EVEVaDFeErro("ModeloDFe não pode ser vazio");
    if (consulta.UF.isEmpty())
        throw EVEVaDFeErro("UF não pode ser vazia");
    const QString secao = consulta.ModeloDFe + '_' + consulta.UF + (consulta.TipoAmbiente == taProducao ? "_P" : "_H");
    if (!tabela.TemSecao(secao))
        throw EVEVaDFeErro(QString("Sessão \"%1\", não encontrada no arquivo \"%2\"").arg(secao, nomeDaTabela));

    const EnderecoDeServico proprio = ProcurarNaSecao(tabela, secao, consulta);
    const QString outra = tabela.Ler(secao, "Usar").trimmed();
    return proprio.URL.isEmpty() && !outra.isEmpty() ? ProcurarNaSecao(tabela, outra, consulta) : proprio;
}

} // namespace velvora::dfe
