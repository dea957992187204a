/*
 * Holds the behaviour that a bank starts from: plain or empty fields, an error for the file
 * formats that it does not handle, and the translation of return codes. The translations ask
 * Tabelas for the tables of the current LayoutRemessa and take null for a bank that has none;
 * Procurar then puts the bank's own rows before the common ones. The headers and the reading of
 * returns raise an error, while the records of each title add nothing. The free functions at the
 * end shape the codes, numbers and texts that bank layouts need.
 */
#include "boleto/banco_class.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "boleto/boleto.h"
#include "boleto/cnab/registro.h"
#include "boleto/cnab/remessa.h"
#include "boleto/codigo_de_barras.h"

#include <QFileInfo>

#include <deque>
#include <utility>

namespace velvora::boleto {

TVEVaBancoClass::TVEVaBancoClass(const TVEVaBoleto& boleto, const PerfilDoBanco& perfil)
    : PerfilDoBanco(perfil), boleto_(boleto)
{
}

const TVEVaCedente& TVEVaBancoClass::Cedente() const
{
    return boleto_.Cedente;
}

namespace {

// A bank's number goes into record after record: the text of the last one asked for is kept, for the next ones.
QString ComTresDigitos(int numero, std::pair<int, QString>& ultimo)
{
    // The null text marks a cache not yet filled; the number alone would not do, since it starts
    // at 0 and a bank's number may be 0 as well.
    if (ultimo.second.isNull() || ultimo.first != numero)
        ultimo = {numero, ZerosEsquerda(numero, 3)};
    return ultimo.second;
}

} // namespace

QString TVEVaBancoClass::NumeroComTresDigitos() const
{
    // One for each thread, so no lock is needed, but shared by all the banks used in it, which is
    // why the number is compared on each call.
    thread_local std::pair<int, QString> ultimo;
    return ComTresDigitos(Numero, ultimo);
}

QString TVEVaBancoClass::NumeroDosArquivosComTresDigitos() const
{
    // Apart from the cache of NumeroComTresDigitos: where the two numbers differ, one shared cache
    // would be made again at each turn.
    thread_local std::pair<int, QString> ultimo;
    return ComTresDigitos(NumeroDosArquivos(), ultimo);
}

QString TVEVaBancoClass::LocalPagamento() const
{
    return "Pagar preferencialmente nas agencias do " + Nome;
}

int TVEVaBancoClass::CalcularTamMaximoNossoNumero(const QString&, const QString&) const
{
    return TamanhoMaximoNossoNum;
}

QString TVEVaBancoClass::CalcularDigitoVerificador(const TVEVaTitulo&) const
{
    return {};
}

qint64 TVEVaBancoClass::SequenciaDoTitulo(const TVEVaTitulo& titulo) const
{
    // A number that cannot be read as an integer counts as 0.
    return LerInteiro(titulo.NossoNumero()).value_or(0);
}

QString TVEVaBancoClass::MontarCodigoBarras(const TVEVaTitulo& titulo) const
{
    // Without a bank's number there is nothing to compose, and the code stays empty.
    if (Numero == 0)
        return {};
    return ComporCodigoBarras(Numero, titulo.Vencimento, titulo.ValorDocumento, MontarCampoLivre(titulo));
}

QString TVEVaBancoClass::MontarCampoLivre(const TVEVaTitulo&) const
{
    return {};
}

QString TVEVaBancoClass::MontarCampoNossoNumero(const TVEVaTitulo& titulo) const
{
    return titulo.NossoNumero();
}

QString TVEVaBancoClass::MontarCampoCodigoCedente(const TVEVaTitulo&) const
{
    return {};
}

QString TVEVaBancoClass::MontarCampoCarteira(const TVEVaTitulo& titulo) const
{
    return titulo.Carteira();
}

const TabelasDeRetorno* TVEVaBancoClass::Tabelas(TVEVaLayoutRemessa) const
{
    return nullptr;
}

// Searches by code or by type, as `campo` says. The result points into the tables and is null when
// no row serves.
template <typename Chave>
const Ocorrencia* TVEVaBancoClass::Procurar(Chave chave, Chave Ocorrencia::*campo) const
{
    const TabelasDeRetorno* tabelas = Tabelas(boleto_.LayoutRemessa);
    if (!tabelas)
        return nullptr;
    const auto linha = std::ranges::find(tabelas->ocorrencias, chave, campo);
    if (linha != tabelas->ocorrencias.end())
        return &*linha;
    for (const Ocorrencia& comum : tabelas->comuns) {
        // `semOsComuns` lists the common codes that do not hold for this bank. They are left out
        // by code even when the search is by type.
        if (comum.*campo == chave && std::ranges::count(tabelas->semOsComuns, comum.codigo) == 0)
            return &comum;
    }
    return nullptr;
}

TVEVaTipoOcorrencia TVEVaBancoClass::CodOcorrenciaToTipo(int codigo) const
{
    const TabelasDeRetorno* tabelas = Tabelas(boleto_.LayoutRemessa);
    // A bank without tables gets this fixed type; one with tables gets its own `tipoPadrao` for a
    // code that it does not list.
    if (!tabelas)
        return toRemessaRegistrar;
    const Ocorrencia* ocorrencia = Procurar(codigo, &Ocorrencia::codigo);
    return ocorrencia ? ocorrencia->tipo : tabelas->tipoPadrao;
}

QString TVEVaBancoClass::TipoOCorrenciaToCod(TVEVaTipoOcorrencia tipo) const
{
    const TabelasDeRetorno* tabelas = Tabelas(boleto_.LayoutRemessa);
    if (!tabelas)
        return {};
    const Ocorrencia* ocorrencia = Procurar(tipo, &Ocorrencia::tipo);
    // Where several codes share a type, the first row gives the answer; a code of 6 becomes "06".
    return ocorrencia ? ZerosEsquerda(ocorrencia->codigo, 2) : tabelas->codigoPadrao;
}

QString TVEVaBancoClass::TipoOcorrenciaToDescricao(TVEVaTipoOcorrencia tipo) const
{
    // Goes through the code, so a type without a row is described by the row of `codigoPadrao`,
    // when that is a number and has one.
    const std::optional<qint64> codigo = LerInteiro(TipoOCorrenciaToCod(tipo));
    const Ocorrencia* ocorrencia = codigo ? Procurar(int(*codigo), &Ocorrencia::codigo) : nullptr;
    return ocorrencia ? ocorrencia->descricao : "";
}

QString TVEVaBancoClass::CodMotivoRejeicaoToDescricao(TVEVaTipoOcorrencia tipo, int motivo) const
{
    const TabelasDeRetorno* tabelas = Tabelas(boleto_.LayoutRemessa);
    if (!tabelas)
        return {};
    // These two gather what the groups visited say about an unlisted reason, for the decision
    // after the loop.
    bool listado = false;
    bool nomeiaOsOutros = true;
    for (const GrupoDeMotivos& grupo : tabelas->motivos) {
        // A group that names no types serves them all.
        if (!grupo.tipos.empty() && std::ranges::count(grupo.tipos, tipo) == 0)
            continue;
        listado = true;
        // One visited group that does not name the others is enough to rule out the general text.
        nomeiaOsOutros = nomeiaOsOutros && grupo.nomeiaOsOutros;
        const auto linha = std::ranges::find(grupo.motivos, motivo, &Motivo::codigo);
        if (linha != grupo.motivos.end() && linha->descricao)
            return linha->descricao;
        // A row without a description ends the search, so that no later group answers for its
        // code; a group that replaces the later ones ends it even without a row. The rule for
        // unlisted reasons still applies after either.
        if (linha != grupo.motivos.end() || grupo.substitui)
            break;
    }
    const MotivoNaoListado& naoListado = tabelas->naoListado;
    // A width of 0 means that the tables give no text for unlisted reasons.
    if (naoListado.largura == 0 || !nomeiaOsOutros || (naoListado.soDosTiposListados && !listado))
        return {};
    return OutrosMotivos(motivo, naoListado.largura);
}

QString TVEVaBancoClass::CodMotivoTextoToDescricao(TVEVaTipoOcorrencia, const QString&) const
{
    return {};
}

TVEVaTipoOcorrencia TVEVaBancoClass::CodOcorrenciaToTipoRemessa(int) const
{
    return toRemessaRegistrar;
}

void TVEVaBancoClass::GerarRegistroHeader400(Remessa&) const
{
    ErroFuncaoNaoImplementada("GerarRemessa400");
}

void TVEVaBancoClass::GerarRegistroTransacao400(const TVEVaTitulo&, Remessa&) const {}

void TVEVaBancoClass::GerarRegistroTrailler400(Remessa& remessa) const
{
    remessa.AdicionarNumerado(Registro(400).Literal(1, "9"));
}

void TVEVaBancoClass::GerarRegistroHeader240(Remessa&) const
{
    ErroFuncaoNaoImplementada("GerarRemessa240");
}

void TVEVaBancoClass::GerarRegistroTransacao240(const TVEVaTitulo&, Remessa&) const {}

void TVEVaBancoClass::GerarRegistroTrailler240(Remessa&) const {}

QString TVEVaBancoClass::CalcularNomeArquivoRemessa() const
{
    // The first file of 5 March is "cb050301.rem".
    const QString radical = "cb" + FormatarData(boleto_.Agora().date(), u"ddmm");
    for (int contador = 1; contador <= 99; ++contador) {
        const QString caminho = JuntarCaminho(boleto_.DirArqRemessa, radical + ZerosEsquerda(contador, 2) + ".rem");
        // The name is only found, not reserved: until a file is written under it, another call
        // gives the same one.
        if (!QFileInfo::exists(caminho))
            return caminho;
    }
    throw ErroDeBoleto("Os 99 nomes de arquivo de remessa do dia já foram usados em " + boleto_.DirArqRemessa);
}

void TVEVaBancoClass::LerRetorno400(Retorno&) const
{
    ErroFuncaoNaoImplementada("LerRetorno400");
}

void TVEVaBancoClass::LerRetorno240(Retorno&) const
{
    ErroFuncaoNaoImplementada("LerRetorno240");
}

void TVEVaBancoClass::ErroFuncaoNaoImplementada(const QString& funcao) const
{
    throw ErroDeBoleto(QString("Função %1 não implementada  para o banco %2").arg(funcao, Nome));
}

// The view returned looks into the table or into `especie` itself, so `especie` must live as long
// as the result is used. An unknown kind comes back as it was given, blanks included.
QAnyStringView CodigoDaEspecie(std::span<const Especie> especies, const QString& especie)
{
    const char* codigo = CodigoDe(especies, QStringView(especie).trimmed());
    if (*codigo)
        return codigo;
    return especie;
}

QString OutrosMotivos(int codigo, int largura)
{
    // A reason of 7 in 2 columns gives "07 - Outros Motivos".
    return AjustarZeros(codigo, largura) + " - Outros Motivos";
}

std::span<const Motivo> MotivosComAssunto(std::span<const Motivo> conhecidos,
                                          const std::vector<std::pair<int, int>>& faixas, const QString& assunto)
{
    // The rows point into these texts and the spans returned into these groups. A deque does not
    // move its elements when it grows at the end, so earlier results stay valid. Each call adds to
    // both for good, which suits tables that are built once and kept.
    static std::deque<QByteArray> textos;
    static std::deque<std::vector<Motivo>> grupos;
    std::vector<Motivo>& grupo = grupos.emplace_back();
    // With 4 known, the range 3 to 5 gives "03-" and the subject, the known row, then "05-" and
    // the subject.
    for (const auto& [de, ate] : faixas) {
        for (int codigo = de; codigo <= ate; ++codigo) {
            const auto conhecido = std::ranges::find(conhecidos, codigo, &Motivo::codigo);
            if (conhecido != conhecidos.end()) {
                grupo.push_back(*conhecido);
                continue;
            }
            grupo.push_back(
                {codigo, textos.emplace_back((ZerosEsquerda(codigo, 2) + "-" + assunto).toUtf8()).constData()});
        }
    }
    return grupo;
}

QString UltimosDigitosDoNossoNumero(const TVEVaTitulo& titulo, int digitos)
{
    const QString& numero = titulo.NossoNumero();
    const QString ultimos = ZerosEsquerda(numero, digitos).right(digitos);
    // Compares values and not lengths, so that losing leading zeros is no error: in 5 digits
    // "0012345" gives "12345", while "123456" would become "23456" and raises.
    if (LerInteiro(ultimos).value_or(0) != LerInteiro(numero).value_or(0))
        throw ErroDeCampo(QString("o nosso número %1 tem mais de %2 dígitos, que é o que a remessa comporta.")
                              .arg(numero)
                              .arg(digitos));
    return ultimos;
}

QString AgenciaEContaComDigitos(const TVEVaCedente& cedente)
{
    return cedente.Agencia() + "-" + cedente.AgenciaDigito + "/" + cedente.Conta() + "-" + cedente.ContaDigito;
}

QString NaLarguraDoBanco(const QString& texto, int largura)
{
    // Only a positive number is brought to the width, "123" in 5 becoming "00123". An empty text,
    // a zero or a text that is no number goes back unchanged, so callers cannot count on the
    // length.
    const bool positivo = EhNumero(texto) && ParaInteiro(texto) > 0;
    return positivo ? AjustarZeros(ParaInteiro(texto), largura) : texto;
}

} // namespace velvora::boleto
