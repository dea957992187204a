#include "support/escecf/impressora_escecf.h"

#include <gtest/gtest.h>

namespace velvora::test {
namespace {

constexpr char SOH = 0x01, ENQ = 0x05, ACK = 0x06, WAK = 0x11, NAK = 0x15, SYN = 0x16;

quint8 Soma(QByteArrayView bytes)
{
    quint8 soma = 0;
    for (const char byte : bytes)
        soma += quint8(byte);
    return soma;
}

QByteArray Curta(char inicio, int categoria, int motivo)
{
    return QByteArray(1, inicio) + char(categoria) + char(motivo) + QByteArray(3, '\0');
}

QByteArray Numeros(std::initializer_list<qint64> numeros)
{
    QByteArray campos;
    for (const qint64 numero : numeros)
        campos += QByteArray::number(numero) + '|';
    return campos;
}

const ImpressoraEscECF::Resultado documentoAberto{.categoria = 5, .motivo = 1};
const ImpressoraEscECF::Resultado naoPago{.categoria = 5, .motivo = 11};
const ImpressoraEscECF::Resultado parametroInvalido{.categoria = 2, .motivo = 1};
const ImpressoraEscECF::Resultado semDocumento{.categoria = 5, .motivo = 6};

} // namespace

ImpressoraEscECF::ImpressoraEscECF(QByteArray nomeDaMarca)
    : ModeloDeImpressora('|',
                         {{"26|15|0", {"EPSON|TM-T800F|ECF-IF|2|001|x|x|x|x|x|x|2|3|01.06.01|x|x|x|x|x|01.00.00|"}},
                          {"26|15|4", {"EP0123456789|"}},
                          {"26|15|8", {"11222333000181|"}},
                          {"26|5", {"01|T|1800|0|02|T|700|0|03|S|500|0|"}},
                          {"26|6|0", {"F1|0|I1|0|N1|0|FS1|0|"}},
                          {"26|14", {"01|Dinheiro|0|02|Cartao|1|"}},
                          {"26|12", {"01|Sangria|02|Suprimento|"}},
                          {"26|13", {"01|Geral|"}},
                          {"26|9", {"15032024103000|"}}}),
      marca(std::move(nomeDaMarca))
{
    tabela["26|15|0"].campos.replace("EPSON", marca);
}

QByteArray ImpressoraEscECF::Receber(const QByteArray& bytes)
{
    QByteArray saida;
    for (qsizetype lido = 0; lido < bytes.size();) {
        if (lendo_ != Lendo::Quadro) {
            saida += ReceberByte(bytes[lido++]);
            continue;
        }
        // A frame's bytes are taken together, up to its end.
        const qsizetype parte = std::min(FaltaDoQuadro(), bytes.size() - lido);
        quadro_ += QByteArrayView(bytes).sliced(lido, parte);
        lido += parte;
        if (FaltaDoQuadro() == 0) {
            lendo_ = Lendo::Nada;
            saida += AtenderQuadro();
        }
    }
    return saida;
}

/// The bytes that the frame being read still lacks: its head first, and then its parameters and check byte.
qsizetype ImpressoraEscECF::FaltaDoQuadro() const
{
    if (quadro_.size() < 6)
        return 6 - quadro_.size();
    return std::max<qsizetype>(0, 7 + (quint8(quadro_[4]) | quint8(quadro_[5]) << 8) - quadro_.size());
}

QByteArray ImpressoraEscECF::ReceberByte(char byte)
{
    switch (lendo_) {
    case Lendo::Nada:
        if (byte == SYN)
            return respondeSYN ? QByteArray(1, SYN) + char(ultimaSequencia_) : QByteArray(1, SYN);
        if (byte == ENQ) {
            lendo_ = Lendo::Status;
            return {};
        }
        EXPECT_EQ(byte, SOH) << "a stray byte between frames";
        quadro_ = QByteArray(1, byte);
        lendo_ = Lendo::Quadro;
        return {};
    case Lendo::Status: lendo_ = Lendo::Nada; return Bloco(quint8(byte));
    case Lendo::Quadro:
        quadro_ += byte;
        if (FaltaDoQuadro() > 0)
            return {};
        lendo_ = Lendo::Nada;
        return AtenderQuadro();
    }
    return {};
}

QByteArray ImpressoraEscECF::AtenderQuadro()
{
    if (Soma(QByteArrayView(quadro_).sliced(1, quadro_.size() - 2)) != quint8(quadro_.back())) {
        ADD_FAILURE() << "a frame with a wrong check byte: " << quadro_.toHex().constData();
        return Curta(NAK, 15, 2);
    }
    const Falha falha = ProximaFalha();
    if (falha == Falha::Surda)
        return {};
    if (falha == Falha::NAK)
        return Curta(NAK, 15, 1);

    const quint8 sequencia = quint8(quadro_[1]);
    if (!executouAlguma_ || sequencia != ultimaSequencia_) {
        executouAlguma_ = true;
        QByteArray parametros = quadro_.mid(6, quadro_.size() - 7);
        EXPECT_TRUE(parametros.isEmpty() || parametros.endsWith('|')) << parametros.constData();
        parametros.chop(parametros.endsWith('|') ? 1 : 0);
        comando_ = quint8(quadro_[2]);
        const QByteArray texto = QByteArray::number(comando_) + (quadro_[4] || quadro_[5] ? "|" + parametros : "");
        respostaAnterior_ = Bloco(0);
        resultado_ = Executar(texto);
        ultimaSequencia_ = sequencia;
    }
    falhaDaResposta_ = falha;
    if (falha == Falha::Muda)
        return {};
    ++ACKs;
    return {1, ACK};
}

QByteArray ImpressoraEscECF::Bloco(int numero) const
{
    auto* self = const_cast<ImpressoraEscECF*>(this);
    if (ocupada > 0) {
        --self->ocupada;
        return Curta(WAK, 0, 0);
    }
    switch (std::exchange(self->falhaDaResposta_, Falha::Nenhuma)) {
    case Falha::SoACK: return {};
    case Falha::RespostaAtrasada: self->falhaDaResposta_ = Falha::Nenhuma; return respostaAnterior_;
    case Falha::Trabalhando: self->ocupada = 1; return Curta(WAK, 0, 0);
    case Falha::ChecksumErrado: self->checksumErrado_ = true; break;
    default: break;
    }
    // A block holds whole fields, each closed by "|", as many as fit: a run of the fields.
    const bool sucesso = resultado_.categoria == 0;
    const QByteArrayView campos(resultado_.campos);
    QByteArrayView corpo;
    int blocos = 1;
    qsizetype inicio = 0, tamanho = 0; // of the block being filled
    for (qsizetype barra = campos.indexOf('|'); barra >= 0; barra = campos.indexOf('|', barra + 1)) {
        const qsizetype campo = barra + 1 - (inicio + tamanho);
        if (tamanho > 0 && tamanho + campo > tamanhoDoBloco) {
            if (blocos - 1 == numero)
                corpo = campos.sliced(inicio, tamanho);
            ++blocos;
            inicio += tamanho;
            tamanho = 0;
        }
        tamanho += campo;
    }
    if (blocos - 1 == numero)
        corpo = campos.sliced(inicio, tamanho);
    if (!sucesso)
        corpo = {};
    const bool ultimo = !sucesso || numero + 1 >= blocos;
    QByteArray bloco;
    bloco.reserve(13 + corpo.size());
    bloco += SOH;
    bloco += char(ultimaSequencia_);
    bloco += char(comando_);
    bloco += '\0';
    bloco += char(resultado_.categoria);
    bloco += char(sucesso ? (ultimo ? 1 : 0) : resultado_.motivo);
    bloco += QByteArrayView("\0\0\0", 3);
    bloco += char(corpo.size() & 0xFF);
    bloco += char(corpo.size() >> 8);
    bloco += corpo;
    const quint8 soma = Soma(QByteArrayView(bloco).sliced(1)) + (std::exchange(self->checksumErrado_, false) ? 1 : 0);
    bloco += char(soma);
    return bloco;
}

ImpressoraEscECF::Resultado ImpressoraEscECF::Executar(const QByteArray& comando)
{
    if (const std::optional<Resultado> avulsa = Anotar(comando))
        return *avulsa;
    const QByteArrayList campos = comando.split('|');
    const auto campo = [&](qsizetype i) { return campos.value(i).toLongLong(); };
    const int numero = campos[0].toInt();
    const bool noCupom = documento_ == Documento::Cupom || documento_ == Documento::NaoFiscal;
    if ((numero == 2 || numero == 3 || numero == 27 || numero == 29 || numero == 4 || numero == 17) && !noCupom)
        return semDocumento;
    switch (numero) {
    case 26: return Registrador(comando.mid(3));
    case 1: return Abrir(Documento::Cupom);
    case 2: {
        if (campos.size() != 10)
            return parametroInvalido;
        const qint64 divisor = qint64(std::pow(10, campo(6) + campo(8) - 2));
        const qsizetype item = Vender(campo(5) * campo(7) / divisor);
        return {Numeros({item, itens.back(), Subtotal()})};
    }
    case 27: {
        if (itens.empty())
            return semDocumento;
        const qint64 valor = campo(2) == 1 ? itens.back() * campo(3) / 10000 : campo(3);
        LivrosDaVenda::Ajustar(campo(1) == 1 ? -valor : valor, false);
        return {Numeros({itens.back(), Subtotal()})};
    }
    case 3:
        if (campo(1) < 1 || campo(1) > qint64(itens.size()))
            return parametroInvalido;
        CancelarItem(int(campo(1)));
        return {Numeros({Subtotal()})};
    case 29: LivrosDaVenda::Ajustar(campo(1) == 0 ? -campo(3) : campo(3), true); return {Numeros({Subtotal()})};
    case 4:
        Pagar(campo(2));
        pagamentos.push_back(campo(2));
        return {Numeros({Falta()})};
    case 5:
        if (pago < Subtotal())
            return naoPago;
        grandeTotal += Subtotal();
        return Fechar();
    case 31:
        if (documento_ != Documento::Cupom && documento_ != Documento::NaoFiscal)
            return semDocumento;
        CancelarCupom();
        documento_ = Documento::Nenhum;
        return {};
    case 8:
        if (documento_ != Documento::Nenhum)
            return documentoAberto;
        documento_ = Documento::Vinculado;
        vinculados.insert(++COO);
        return {Cabecalho() + "EP0123456789|" + Numeros({campo(1), 1, 0})};
    case 13:
        if (documento_ != Documento::Nenhum)
            return documentoAberto;
        if (!vinculados.erase(int(campo(1))))
            return {.categoria = 7, .motivo = 6};
        documento_ = Documento::Vinculado;
        ++COO;
        return {Cabecalho() + "EP0123456789|1|1|"};
    case 7:
        if (documento_ != Documento::Nenhum)
            return documentoAberto;
        if (vinculados.upper_bound(int(campo(1))) != vinculados.end())
            return {.categoria = 5, .motivo = 10};
        cancelados.push_back(int(campo(1)));
        ++COO;
        return {};
    case 12: return Abrir(Documento::Relatorio);
    case 16: return Abrir(Documento::NaoFiscal);
    case 17: Vender(campo(2)); return {Numeros({qint64(itens.size()), Subtotal()})};
    case 18:
    case 10: return Fechar();
    case 9:
        if (documento_ != Documento::Relatorio && documento_ != Documento::Vinculado)
            return semDocumento;
        linhasImpressas << comando.mid(2);
        return {};
    case 23: {
        if (documento_ != Documento::Nenhum)
            return documentoAberto;
        ++COO;
        return {Cabecalho()};
    }
    case 20:
        if (documento_ != Documento::Nenhum)
            return documentoAberto;
        ++COO;
        return {campo(1) == 1 ? "LEITURA X\n" + QByteArray("VENDA BRUTA " + QByteArray::number(vendaBruta)) + "\n|"
                              : ""};
    case 21:
        if (documento_ != Documento::Nenhum)
            return documentoAberto;
        ++COO;
        ++CRZ;
        diaZ_ = {CRZ, COO, vendaBruta, descontos, cancelamentos, grandeTotal};
        vendaBruta = descontos = cancelamentos = 0;
        ZPendente = false;
        return {};
    default: return DaTabela(comando);
    }
}

ImpressoraEscECF::Resultado ImpressoraEscECF::Registrador(const QByteArray& nome)
{
    // What the test set comes first.
    if (const auto linha = tabela.find("26|" + nome); linha != tabela.end())
        return linha->second;
    // A counter or a total comes after the echo of its number.
    const auto valor = [&](qint64 numero) {
        return Resultado{nome.split('|').value(1) + '|' + QByteArray::number(numero) + '|'};
    };
    if (nome == "1|1")
        return valor(COO);
    if (nome == "1|4")
        return valor(CRZ);
    if (nome == "4|1")
        return valor(grandeTotal);
    if (nome == "4|2")
        return valor(vendaBruta);
    if (nome == "4|3")
        return valor(cancelamentos);
    if (nome == "4|4")
        return valor(descontos);
    if (nome == "16|5") {
        const int estados[] = {0, pago > 0 ? 11 : 10, 20, 30, 31};
        return {QByteArray::number(estados[int(documento_)]) + '|'};
    }
    if (nome == "16|4")
        return {"0|"};
    if (nome == "8|0")
        return {"15032024|" + QByteArray(ZPendente ? "2" : "0") + "|" + QByteArray::number(COO) + "|" +
                QByteArray::number(grandeTotal) + "|"};
    if (nome.startsWith("17|") && !diaZ_.empty()) {
        // The last Z: number, day, time, CRO, first and last COO, sales, discounts, surcharges, cancellations, ISSQN.
        return {Numeros({diaZ_[0]}) + "15032024|15032024235900|1|101|" + Numeros({diaZ_[1], diaZ_[1]}) +
                Numeros({diaZ_[2], diaZ_[3], 0, diaZ_[4], 0, 0, 0}) + "T|1800|" +
                Numeros({diaZ_[2] - diaZ_[3] - diaZ_[4]})};
    }
    return DaTabela("26|" + nome);
}

ImpressoraEscECF::Resultado ImpressoraEscECF::Abrir(Documento documento)
{
    if (documento_ != Documento::Nenhum)
        return documentoAberto;
    documento_ = documento;
    if (documento == Documento::Cupom || documento == Documento::NaoFiscal)
        AbrirCupom();
    else
        ++COO;
    pagamentos.clear();
    return {Cabecalho() + "EP0123456789|"};
}

ImpressoraEscECF::Resultado ImpressoraEscECF::Fechar()
{
    if (std::exchange(documento_, Documento::Nenhum) == Documento::Nenhum)
        return semDocumento;
    return {Cabecalho()};
}

QByteArray ImpressoraEscECF::Cabecalho() const
{
    return QByteArray::number(COO) + "|15032024103000|" + QByteArray::number(vendaBruta) + "|";
}

} // namespace velvora::test
