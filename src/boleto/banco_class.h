// The contract of a bank layout, with all that is the same for every bank. A bank fills in its
// profile and overrides what it supports. Its operations are const: they never change a title.
#pragma once

#include "base/currency.h"
#include "boleto/tabelas.h"
#include "boleto/tipos.h"

#include <QDate>
#include <QStringList>

namespace velvora::boleto {

class Remessa;
class Retorno;
class TVEVaBoleto;
class TVEVaCedente;
class TVEVaTitulo;

struct PerfilDoBanco {
    int Numero = 0;
    int Digito = 0; ///< 10 prints as "X"
    QString Nome = "Não definido";
    int TamanhoMaximoNossoNum = 10; ///< 0 where only CalcularTamMaximoNossoNumero can tell
    int TamanhoAgencia = 4;
    int TamanhoConta = 10;
    int TamanhoCarteira = 0;
    QString CodigosMoraAceitos = "12";
    QString CodigosGeracaoAceitos = "0123456789";
    QStringList OrientacoesBanco = {}; ///< service lines printed on the slip
    bool RequerConvenio = false;       ///< no title is accepted until the issuer has a Convenio
    /// The bank that files carry, and the name that their headers give it, where they differ from the
    /// slip's: a bank that collects for another. 0 and empty stand for Numero and Nome.
    int NumeroNosArquivos = 0;
    QString NomeNosArquivos = {};
};

class TVEVaBancoClass : public PerfilDoBanco {
public:
    explicit TVEVaBancoClass(const TVEVaBoleto& boleto, const PerfilDoBanco& perfil = {});
    virtual ~TVEVaBancoClass() = default;

    /// The component's issuer.
    const TVEVaCedente& Cedente() const;

    /// As the slip and its bar code want it: "001".
    QString NumeroComTresDigitos() const;
    /// As remittance and return files carry it, in three digits: what ExigirBanco checks.
    int NumeroDosArquivos() const { return NumeroNosArquivos ? NumeroNosArquivos : Numero; }
    QString NumeroDosArquivosComTresDigitos() const;
    QString NomeDosArquivos() const { return NomeNosArquivos.isEmpty() ? Nome : NomeNosArquivos; }
    virtual QString LocalPagamento() const;

    virtual int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero) const;
    virtual QString CalcularDigitoVerificador(const TVEVaTitulo& titulo) const;
    /// See TVEVaTitulo::Sequencia. By default, the nosso número as a number.
    virtual qint64 SequenciaDoTitulo(const TVEVaTitulo& titulo) const;

    /// The 44 digits: the common frame around the bank's free field. Raises rather than give a code
    /// of another length or value. Empty while no bank is chosen.
    QString MontarCodigoBarras(const TVEVaTitulo& titulo) const;
    virtual QString MontarCampoNossoNumero(const TVEVaTitulo& titulo) const;
    virtual QString MontarCampoCodigoCedente(const TVEVaTitulo& titulo) const;
    virtual QString MontarCampoCarteira(const TVEVaTitulo& titulo) const;

    /// By default these read the bank's Tabelas for the component's current layout. The description of a
    /// kind is that of its code.
    virtual TVEVaTipoOcorrencia CodOcorrenciaToTipo(int codigo) const;
    virtual QString TipoOCorrenciaToCod(TVEVaTipoOcorrencia tipo) const;
    virtual QString TipoOcorrenciaToDescricao(TVEVaTipoOcorrencia tipo) const;
    virtual QString CodMotivoRejeicaoToDescricao(TVEVaTipoOcorrencia tipo, int motivo) const;
    /// For banks whose reasons hold letters.
    virtual QString CodMotivoTextoToDescricao(TVEVaTipoOcorrencia tipo, const QString& motivo) const;
    virtual TVEVaTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) const;

    /// Each adds its records. A layout that the bank lacks raises at its header.
    virtual void GerarRegistroHeader400(Remessa& remessa) const;
    virtual void GerarRegistroTransacao400(const TVEVaTitulo& titulo, Remessa& remessa) const;
    /// By default the usual one: "9", blanks and the record's number.
    virtual void GerarRegistroTrailler400(Remessa& remessa) const;
    virtual void GerarRegistroHeader240(Remessa& remessa) const;
    virtual void GerarRegistroTransacao240(const TVEVaTitulo& titulo, Remessa& remessa) const;
    virtual void GerarRegistroTrailler240(Remessa& remessa) const;
    /// The path for a remittance that was given no name.
    virtual QString CalcularNomeArquivoRemessa() const;

    virtual void LerRetorno400(Retorno& retorno) const;
    virtual void LerRetorno240(Retorno& retorno) const;

protected:
    /// Positions 20 to 44 of the bar code.
    virtual QString MontarCampoLivre(const TVEVaTitulo& titulo) const;
    /// Null for a bank that has no tables.
    virtual const TabelasDeRetorno* Tabelas(TVEVaLayoutRemessa layout) const;

    const TVEVaBoleto& Boleto() const { return boleto_; }

private:
    template <typename Chave>
    const Ocorrencia* Procurar(Chave chave, Chave Ocorrencia::*campo) const;
    [[noreturn]] void ErroFuncaoNaoImplementada(const QString& funcao) const;

    const TVEVaBoleto& boleto_;
};

/// The last `digitos` of the title's nosso número, for a file that has no room for more. A number with more
/// significant digits than that raises ErroDeCampo: cut, it would be another title's.
QString UltimosDigitosDoNossoNumero(const TVEVaTitulo& titulo, int digitos);

/// "0345-X/0067890-1": the issuer's agency and account with their digits, the issuer's field of several banks.
QString AgenciaEContaComDigitos(const TVEVaCedente& cedente);

/// An agency, account or portfolio that is a positive number, zero-filled or cut to `largura`;
/// any other text as it is.
QString NaLarguraDoBanco(const QString& texto, int largura);

} // namespace velvora::boleto
